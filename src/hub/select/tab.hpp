#pragma once

#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"

namespace hub {

using namespace engine;

// A button with two states, told apart by the sprite of its node.
class Tab : public Component {
 public:
  SpritePtr spriteOn;
  SpritePtr spriteOff;

  void TabSetActive(bool isOn);
  void TabSetActive_True() { TabSetActive(true); }
  void TabSetActive_False() { TabSetActive(false); }
};

}  // namespace hub
