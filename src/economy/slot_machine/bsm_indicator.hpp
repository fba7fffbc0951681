#pragma once

#include "economy/fwd.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace economy {

// The mark under a reel, lit while the reel shows a prize to claim.
class BSM_Indicator : public Component {
 public:
  Handle<UISprite> indicator;  // its node's own when absent
  SpritePtr activeSprite;
  SpritePtr inactiveSprite;

  void SetActive(bool value) { indicator->sprite = value ? activeSprite : inactiveSprite; }

  void OnCreate() override {
    if (!indicator) indicator = node->Get<UISprite>();
    SetActive(false);
  }
};

}  // namespace economy
