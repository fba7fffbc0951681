/*
 * Sets a light's sprite blinking at a random speed and recolours it at intervals, or hides it when
 * useLights is off.
 */
#include "hub/present/christmas_lights.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/sprite_animation.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace hub {

void ChristmasLights::OnCreate() {
  const auto spriteAnimation = node->GetInChildren<SpriteAnimation>(Inactive::Include);
  if (!useLights) {
    spriteAnimation->node->Parent()->SetActive(false);
    return;
  }
  sprite = spriteAnimation->node->Get<UISprite>();
  if (randomize) {
    // The cast drops the fraction: limits of 1 and 4 may draw 2.7, which becomes 2.
    currentFPS = static_cast<int>(Random::Range(fpsLimits.x, fpsLimits.y));
    spriteAnimation->framesPerSecond = currentFPS;
  }
  if (!colors.empty()) StartRoutine(ChangeColors_Cor());
}

Routine ChristmasLights::ChangeColors_Cor() {
  // The random first wait keeps lights of equal speed from changing colour together.
  co_await Seconds(Random::Range(0.5f, 2.f));
  while (true) {
    SetRandomColor();
    co_await Seconds(currentFPS);
  }
}

void ChristmasLights::SetRandomColor() { sprite->color = Random::Pick(colors); }

}  // namespace hub
