#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "look/palette.hpp"

namespace look {

// Makes its node give under a finger, wobble back like jelly, and sound when clicked. Others may scale the node too.
class Squash : public Component, public PointerHandler {
 public:
  std::string sound = "click";

  void OnPress(const PointerEvent&) override { isPressed_ = true; }
  void OnRelease(const PointerEvent&) override { isPressed_ = false; }
  void OnClick() override;
  // A greyed-out button still answers, dully.
  void OnRefusedClick() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Show();

  bool isPressed_ = false;
  float depth_ = 0;  // 0 at rest, 1 fully pressed
  float speed_ = 0;
  Vec3 restScale_{1};
  Vec3 shownScale_{1};
};

}  // namespace look
