/*
 * Runs an attempt by steering the water, the pen and the current level together. ResetLevel puts
 * everything back and freezes the level; HG_Draw reports the first finished line, which starts the
 * water; the end of the attempt stops both water and pen.
 */
#include "minigames/arcade/half_glass/hg_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "minigames/arcade/half_glass/hg_draw.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/hg_water_controller.hpp"

namespace half_glass {

using economy::TypeAchive;
using pouring::HG_WaterController;

HG_Controller::HG_Controller() {
  names = {.levelKey = kLevelKey,
           .tag = "Glass",
           .playTime = economy::TimeCounterType::InHalfGlass,
           .levelReached = TypeAchive::GameHG_LevelReached,
           .dailyWins = TypeAchive::Daily_GameHG_LevelReached,
           .recordsFirstLevel = true};
  levelPrefix = kLevelPrefix;
  hintsKey = "HG_Controller_CountHits";
  randomLevelKey = "HG_Controller_CurrentRandomLevel";
}

void HG_Controller::ResetLevel(bool) {
  const auto water = HG_WaterController::Instance;
  isStart = true;
  water->ResetWater();
  HG_Draw::Instance->ResetDraw();
  ResetTimer(false);
  // Water, ink and timer are reset even when there is no level; what follows reads from it.
  if (!curLevel) return;
  curLevel->ResetLevel();
  // The level stays frozen until the first line is drawn.
  curLevel->SetEnablePhysics(false);
  water->SetWaterCountDrops(curLevel->countDrops);
  water->SetWaterSpawn(curLevel->waterSpawn);
  SetLevelSize(curLevel->levelSize);
  tube->ResetTube(curLevel->waterSpawn);
  glass->ResetGlass(curLevel->glass);
  glass2->ResetGlass(curLevel->glass2);
}

void HG_Controller::SetLevelSize(float value) {
  PouringGame::SetLevelSize(value);
  // The pen maps the pointer with this size. A value of 5 gives a view of 10, so y runs from -5 to
  // 5.
  HG_Draw::Instance->worldSize = Vec2(2 * value);
}

void HG_Controller::FirstCurveWasCreated() {
  HG_WaterController::Instance->StartPour();
  EndTutorial();
  PouringGame::FirstCurveWasCreated();
}

void HG_Controller::OnAttemptOver(bool isWin) {
  HG_WaterController::Instance->isPour = false;
  // ResetDraw switches the pen on again for the next attempt.
  HG_Draw::Instance->DrawSetEnable(false);
  if (!isWin && soundLose) soundLose->Play();
}

HG_Controller::Reward HG_Controller::WinReward() const {
  const int ink = HG_Draw::Instance->GetPercent();
  // With 80 percent left a win pays 360 coins and 4 crystals; with 79 it pays 358 and 2.
  return {.coins = 2 * (ink + 100), .crystals = ink < kThriftyPercent ? 2 : 4};
}

}  // namespace half_glass
