#pragma once

#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

// Brings an item to the middle of its scroll view each time this node is shown: at once the first time, and with
// a glide after that.
class CenterWhenShown : public Component {
 public:
  Handle<Node> item;

  void OnEnable() override { isDue = true; }
  void Update() override;

 private:
  bool isDue = false;
};

}  // namespace hub
