/*
 * Stores what a sector pays and shows; ItemInit redraws at once, so values that arrive after
 * OnCreate still appear.
 */
#include "economy/wheel/roulette_prize.hpp"

#include "economy/optional_parts.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace economy {

void RoulettePrize::ItemInit(RewardManager::RewardType newType, int newChance, float newAngle, SpritePtr newSprite,
                             int newNum, AudioClipPtr newSound) {
  type = newType;
  chance = newChance;
  angle = newAngle;
  sprite = std::move(newSprite);
  num = newNum;
  sound = std::move(newSound);
  Draw();
}

void RoulettePrize::LateUpdate() {
  // Sets the rotation as a whole, not relative to the turning parent.
  if (text) text->node->SetRotation(Quat());
}

void RoulettePrize::Draw() {
  Write(text, num);
  if (portrait) portrait->sprite = sprite;
}

}  // namespace economy
