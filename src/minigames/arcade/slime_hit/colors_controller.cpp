/*
 * Chooses a level's colours and paints the slime's fill into a texture one pixel wide. Both kinds
 * of level set the keys of slimeGrad and then call ChangeGradientTexture, which samples them row
 * by row. PreInit must come before the level is built, because the ball markers read
 * currentSettings, and Init after it, because a boss needs maxAttempts.
 */
#include "minigames/arcade/slime_hit/colors_controller.hpp"

#include <algorithm>

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/texture.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/level_generator.hpp"

namespace slime_hit {
namespace {

constexpr float kSmallestFill = 0.02f, kSmallestCore = 0.01f, kBlendWidth = 0.2f;
constexpr int kMostStripes = 8;

}  // namespace

void SlimeHit_ColorsController::PreInit(int num) { currentSettings = presets.at(num % presets.size()); }

void SlimeHit_ColorsController::Init(int num) {
  // The boss test counts levels from 1, so num 14 is level 15, a boss.
  IsBossLevel(num + 1) ? InitBoss() : UpdateGradient(1);
  UpdateOther();
}

// At 0.5 the blend runs from color1 at 0.3 to color2 at 0.5. At 0 the limits give keys at 0.01 and
// 0.02, still in rising order.
void SlimeHit_ColorsController::UpdateGradient(float value) {
  value = std::max(value, kSmallestFill);
  slimeGrad.keys = {{std::max(value - kBlendWidth, kSmallestCore), currentSettings.color1},
                    {value, currentSettings.color2}};
  ChangeGradientTexture();
}

void SlimeHit_ColorsController::InitBoss() {
  bossHittedList.assign(std::min(SlimeHit_Controller::Instance->maxAttempts, kMostStripes), kWhite);
  BossUpdateGradient();
}

void SlimeHit_ColorsController::BossHited(Color color) {
  // The search goes from the back, so stripes fill from the rim inwards. With no white one left,
  // the colour is dropped.
  const auto blank = std::find(bossHittedList.rbegin(), bossHittedList.rend(), kWhite);
  if (blank != bossHittedList.rend()) *blank = color;
  BossUpdateGradient();
}

void SlimeHit_ColorsController::BossUpdateGradient() {
  const int count = std::min<int>(bossHittedList.size(), kMostStripes);
  slimeGrad.keys.clear();
  // Four stripes get keys at 0, 0.25, 0.5 and 0.75.
  for (int i = 0; i < count; ++i) slimeGrad.keys.push_back({static_cast<float>(i) / count, bossHittedList[i]});
  ChangeGradientTexture();
}

void SlimeHit_ColorsController::UpdateOther() {
  const auto game = SlimeHit_Controller::Instance;
  game->colorBullet = game->particleHit->startColor = currentSettings.color2;
  SlimeHit_LevelGenerator::Instance->materialHitted->SetColor(currentSettings.color2);
  backgroundGradientUI->SetSky(currentSettings.bgGradTop, currentSettings.bgGradBottom);
}

void SlimeHit_ColorsController::ChangeGradientTexture() {
  Image& pixels = gradTex->Edit();
  const int height = pixels.Height();
  for (int row = 0; row < height; ++row) pixels.Set(0, row, slimeGrad.Evaluate(static_cast<float>(row) / height));
}

}  // namespace slime_hit
