/*
 * Spreads one theme over the ball, the column, the parts and the sky. SetSettings copies the
 * chosen theme, so that ApplyCurrentSettings can paint it again when the player changes balls. The
 * list must hold at least one theme.
 */
#include "minigames/arcade/helix/colors_settings.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_game.hpp"

namespace helix {

void ColorsSettings::SetSettings(int index) {
  const int count = static_cast<int>(colorSettings.size());
  if (index < 0 || index >= count) {
    Log::Error("Wrong Color Index");
    index = Random::Range(0, count);
  }
  currentColorSettings = colorSettings.at(index);
  ApplyCurrentSettings();
}

void ColorsSettings::ApplyCurrentSettings() {
  const ColorSetting& theme = currentColorSettings;
  // A ball with a colour of its own must not be repainted by the theme.
  if (HelixGame::Instance->isNeedUseBasicColor) HelixBall::Instance->SetBasicColor(theme.ballColor);
  cylinderTowerMaterial->SetColor(theme.towerColor);
  BlockGenerator::Instance->Properties(TypePart::Basic).material->SetColor(theme.basicPartColor);
  BlockGenerator::Instance->Properties(TypePart::Death).material = theme.deathMaterial;
  backgroundGradientUI->SetSky(theme.backgroudGradientColorTop, theme.backgroudGradientColorBottom);
  // The fog matches the bottom of the sky, so what it hides blends into the background.
  backgroundGradientUI->fog.color = theme.backgroudGradientColorBottom;
}

}  // namespace helix
