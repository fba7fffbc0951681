#pragma once

#include "engine/scene/component.hpp"

namespace economy {

// What a shop cell needs of the hub's view of a slot that carries one of the player's slimes.
class SlimeSlotView : public engine::Component {
 public:
  bool slotSelected = false;  // its cell is the selected one

  virtual bool HasSlime() const = 0;
  // Lists the view with the game scene's slot service, if there is one. Called when its cell starts.
  virtual void JoinGameScene() = 0;
};

}  // namespace economy
