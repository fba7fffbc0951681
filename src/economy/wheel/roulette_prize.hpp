#pragma once

#include "economy/wheel/reward_manager.hpp"

namespace economy {

// One sector of the wheel.
class RoulettePrize : public Component {
 public:
  RewardManager::RewardType type{};
  int chance = 10;  // per cent
  float angle = 0;  // the wheel's, when this sector is under the pointer
  AudioClipPtr sound;
  SpritePtr sprite;
  Handle<UISprite> portrait;
  int num = 0;  // the amount
  Handle<Label> text;

  void ItemInit(RewardManager::RewardType newType, int newChance, float newAngle, SpritePtr newSprite, int newNum,
                AudioClipPtr newSound);

  void OnCreate() override { Draw(); }
  // The amount stays upright as the disc turns, so that no sector's "9" reads as a "6", wherever the wheel stops.
  void LateUpdate() override;

 private:
  void Draw();
};

}  // namespace economy
