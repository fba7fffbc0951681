#pragma once

#include <string>

#include "engine/scene/node.hpp"

namespace shell {

using namespace engine;

// Owns the five-star window, which is made from its template when it is first needed.
class StarsRateController : public Single<StarsRateController> {
 public:
  bool inactive = true;  // opening does nothing
  int minValue_OpenUrl = 5;
  Handle<Node> protoformParent;
  std::string protoformPath;
  std::string andoidURL;  // the store page; without one the controller removes itself
  std::string iosURL;

  void OpenRateWindow();
  void CloseRateWindow();
  void DestroyRateWindow();
  void Rate(int value);
  void OpenUrl() const;

  void Start() override;

 private:
  Handle<Node> rateWindow;
  bool isRated = false;
};

}  // namespace shell
