/*
 * Draws a mode tab and notes in the store that it has been opened, which ends its new look.
 */
#include "hub/select/tab_mode.hpp"

#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace hub {

std::string TabMode::SeenKey() const { return prefKeyPrefix + node->name; }

void TabMode::TabSetActive(bool isOn) {
  // Written before PickSprite looks for the key, so the tab stops looking new on this very
  // opening.
  if (isOn && useNewSprite) Store::SetInt(SeenKey(), 1);
  PickSprite(isOn);
}

void TabMode::PickSprite(bool isOn) {
  const bool isNew = useNewSprite && !Store::Has(SeenKey());
  if (newIcon && (oldLogicDeprecated || useNewSprite)) newIcon->SetActive(isNew);
  if (!oldLogicDeprecated) return;

  SpritePtr& shown = node->Get<UISprite>()->sprite;
  if (isNew && !newIcon) {
    shown = isOn ? newSpriteOn : newSpriteOff;
  } else {
    shown = isOn ? spriteOn : spriteOff;
  }
}

}  // namespace hub
