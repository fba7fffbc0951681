#pragma once

#include <string>

#include "engine/scene/node.hpp"

namespace hub {

using namespace engine;

// Makes a copy of a packaged template.
class SimpleObjectLoader : public Component {
 public:
  std::string path;
  Handle<Node> objectParent;
  bool isLoadOnStart = false;
  bool isUseCustomTransformSettings = false;
  Vec3 localPos{};
  Quat localRot{1, 0, 0, 0};
  Vec3 localScale{1};
  bool isTryAnchor = true;  // a widget fills its parent

  // A path that names nothing loads nothing, and is no error.
  virtual void Load();

  void Start() override;

 protected:
  Handle<Node> loaded;  // the latest copy
};

}  // namespace hub
