#pragma once

#include "engine/physics/mouse_listener.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Interactions {

// Keeps all fingers off the slime while the pointer is over the ice of its plate.
class TapwiseBlocker : public Component, public MouseListener {
 public:
  Handle<MeshCrackGenerator> crackGenerator;
  bool isPressed = false;

  void OnMouseEnter() override { SetBlocking(true); }
  void OnMouseExit() override { SetBlocking(false); }
  void OnMouseDown() override { isPressed = true; }
  void OnDisable() override { SetBlocking(false); }

 private:
  void SetBlocking(bool shouldBlock);

  bool isBlocking = false;
};

}  // namespace RuzEroded::Interactions
