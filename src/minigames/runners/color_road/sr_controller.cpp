/*
 * Directs a run from the building of the level to its result. Init chooses a config, resets the
 * score, and prepares ball, theme and road in that order, then waits in S0_None for the first tap.
 * From there the ball asks for its pieces through BallNeedNextPart, and RingTake changes the
 * colour, pays, or ends the run. The state tells the ball how to move, while isOver_ makes sure
 * that a result is handled once; a second chance clears it and goes back to waiting for a tap.
 */
#include "minigames/runners/color_road/sr_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "minigames/runners/color_road/sr_target.hpp"
#include "minigames/runners/road/cubes_generator.hpp"
#include "minigames/runners/road/rewards.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "minigames/runners/road/road_hud.hpp"
#include "shell/review/stars_rate_controller.hpp"
#include "shell/vibration/vibration.hpp"

namespace color_road {
namespace {

using runners::SR_Ring_Type;
using runners::SR_RoadGenerator_Colors;

constexpr Vec3 kRoadBelowBall{0, -0.1f, -0.4f};
constexpr float kEffectSeconds = 5;
constexpr int64_t kSelectorVibrationMS = 60, kRingVibrationMS = 35;

}  // namespace

SR_Controller::SR_Controller() {
  names = {.levelKey = "SR_CurrentLevel",
           .tag = "ColorRoad",
           .playTime = economy::TimeCounterType::InSlimeRoadRoll,
           .levelReached = economy::TypeAchive::SR_LevelReached};
  // A finger that crosses two fifths of the screen steers from one side to the other, tuned at 60 frames a second.
  drag = {.rotateSpeed = 300, .maxRotateSpeed = 9};
  levelToShowReviewDialog = 3;
  secondChanceProgress = 0.1f;
}

// ---- A level

void SR_Controller::PreInit() {
  LevelGame::PreInit();
  // Read ahead of Init, which checks it against the configs in the scene.
  configNum = Store::GetInt(kConfigKey, 0);
}

void SR_Controller::Init() {
  isOver_ = false;
  // A stored config that the scene does not have plays the first.
  const bool hasConfig = configNum >= 0 && configNum < static_cast<int>(configs.size());
  const int config = hasConfig ? configNum : 0;
  if (isGenerateConfig || configs.empty()) {
    roadGenerator->levelConfig = &roadGenerator->GenerateConfig(currentLevel);
  } else {
    // The generator keeps a pointer into configs, so the vector must not be resized while the
    // level is played.
    roadGenerator->levelConfig = &configs[static_cast<size_t>(config)];
  }
  scoreToEndLevel = roadGenerator->levelConfig->PlatformCount();
  currentScore_ = 0;
  BeginAttempt();

  // Returns the ball to the origin and frees its target point from the old road before a new one
  // is made.
  ball->PreInit();
  // Levels count from 1, so with three themes level 4 wears the first again. The max avoids a
  // division by zero when there are none.
  colorSettings->SetSettings((currentLevel - 1) % std::max(static_cast<int>(colorSettings->colorSettings.size()), 1));
  roadGenerator->Init();
  if (const auto cubes = runners::SR_CubesGenerator::Instance) cubes->Clear();
  // With the ball at the origin the road begins at (0, -0.1, -0.4), just below and behind it.
  roadGenerator->Generate(ball->node->Position() + kRoadBelowBall, true);

  state = SR_Controller_State::S0_None;
  // Needs the finished road, since it steps onto the first pieces at once.
  ball->Init();
  ChangeColorBall(SR_RoadGenerator_Colors::Color_01);
  ResetControls();
}

void SR_Controller::GameTap() {
  // Only a waiting run can start, so later taps do nothing here.
  if (state != SR_Controller_State::S0_None || isOver_) return;
  if (tapToGoWindow) tapToGoWindow->SetActive(false);
  state = SR_Controller_State::S1_Jumping;
}

Handle<SR_Part> SR_Controller::BallNeedNextPart(Handle<SR_Part> oldPart) {
  return runners::NextPart(roadGenerator->parts, oldPart);
}

bool SR_Controller::IsRunning() const {
  return !isOver_ && state != SR_Controller_State::S0_None && state != SR_Controller_State::S6_End;
}

void SR_Controller::ChangeState(SR_Controller_State newState) {
  state = newState;
  if ((newState == SR_Controller_State::S5_JumpInTarget || newState == SR_Controller_State::S4_JumpToNext) &&
      soundStartFly)
    soundStartFly->Play();
}

// ---- Rings

void SR_Controller::ChangeColorBall(SR_RoadGenerator_Colors color) {
  ball->ChangeColor(color);
  const auto index = static_cast<size_t>(color);
  // Two sky colours belong to each ball colour: index 2 uses entries 4 and 5, and needs a list of
  // at least six. A shorter list leaves the sky unchanged.
  if (ball->ballCamera && 2 * index + 1 < ball->cameraColors.size()) {
    ball->ballCamera->SetSky(ball->cameraColors[2 * index], ball->cameraColors[2 * index + 1]);
  }
  colorSettings->SetCubesColor(color);
  if (progressSlider) runners::SetThumbColor(*progressSlider, ball->CurrentColor());
}

void SR_Controller::RingTake(Handle<SR_Ring> ring, bool isGenerateReward) {
  if (isOver_ || !ring) return;
  switch (ring->ringType) {
    case SR_Ring_Type::Coin:
      if (soundTakeRingCoin) soundTakeRingCoin->Play();
      if (ring->takeObjects) ring->takeObjects->SetActive(false);
      break;
    case SR_Ring_Type::Selector:
      if (soundTakeRingSelector) soundTakeRingSelector->Play();
      ChangeColorBall(ring->color);
      // The hop also quiets the rolling sound, as the ball checks this tween.
      if (ball->tweenPosition_miniJump) ball->tweenPosition_miniJump->Restart();
      break;
    case SR_Ring_Type::Ball: {
      // Placed under the root of rewardsParent rather than under the ring, so hiding the ring's
      // objects does not hide the burst.
      const Handle<runners::SR_ParticleRingTake> burst = Instantiate(
          particleRingTakeProtoform, ring->ringCenter->Position(), ring->ringCenter->Rotation(), rewardsParent->Root());
      const Color paint = ball->CurrentColor();
      burst->SetColor(std::vector<Color>{paint, paint * 0.8f, paint * 1.2f, paint});
      burst->node->Destroy(kEffectSeconds);
      if (soundTakeRingBall) soundTakeRingBall->Play();
      if (ball->color != ring->color) {
        GameOver(false);
        currentStreak = 0;
        // A wrong colour pays nothing, even when is_Debug_ImmortalBall lets the run go on.
        isGenerateReward = false;
      } else if (ring->takeObjects) {
        ring->takeObjects->SetActive(false);
      }
      break;
    }
  }
  // Paid before this ring is added to currentStreak.
  if (isGenerateReward) GenerateReward();
  ++currentStreak;
  if (ball->isVibration) {
    const bool isSelector = ring->ringType == SR_Ring_Type::Selector;
    shell::Vibration::Vibrate(isSelector ? kSelectorVibrationMS : kRingVibrationMS, shell::VibrateAmplitude::Short);
  }
}

void SR_Controller::GenerateReward() { PayStreak(ball->CurrentColor()); }

// ---- Results

void SR_Controller::GameOver(bool isWin) {
  // Returns before isOver_ is set, so the run continues as if nothing had happened.
  if (is_Debug_ImmortalBall && !isWin) return;
  // The first result stands: a loss reported after a win, or a second loss, stops here.
  if (std::exchange(isOver_, true)) return;
  state = SR_Controller_State::S6_End;
  drag.Release();
  LevelGame::GameOver(isWin);
  if (isWin) return;
  // Captured by value below, so the splash keeps this colour whatever the ball wears later.
  const Color paint = ball->CurrentColor();
  SplashLoss(
      ball->node->Position(), ball->ballCamera.Peek(),
      [paint](runners::SR_ParticleRingTake& burst) { burst.SetColor(paint); },
      [paint] { return paint * Random::Range(0.8f, 1.2f); });
}

void SR_Controller::GameOver_Target(const std::string& text, int money, Color color) {
  // Paid before the window opens, so that it shows them.
  PayPlayCoins(2 * money, true);
  GameOver(true);
  // Hidden after a win until the ball's Init shows it again.
  ball->ModelSetActive(false);
  ShowTargetReward(text, money, color);
}

void SR_Controller::ActivateSecondChance() {
  LevelGame::ActivateSecondChance();
  isOver_ = false;
  // The ball stands still in this state, and GameTap accepts a tap again now that isOver_ is
  // cleared.
  state = SR_Controller_State::S0_None;
  if (tapToGoWindow) tapToGoWindow->SetActive(true);
  ButtonsContainerSetActive(false);
  // The rings of the current piece are hidden, so that the ball does not meet the one that ended
  // the run again.
  if (ball->curPart) {
    for (const auto& ring : ball->curPart->rings) {
      if (ring) ring->node->SetActive(false);
    }
  }
  HideLossSplash();
}

void SR_Controller::FastGameOver() {
  // Stops the ball's Update without going through GameOver, so there is no loss splash.
  state = SR_Controller_State::S6_End;
  BtnReset();
}

void SR_Controller::AlternativeRate() {
  if (const auto stars = shell::StarsRateController::Instance) stars->OpenRateWindow();
}

void SR_Controller::OnGiftShown(bool isShown) { isShown ? ball->OnGetGiftOpen() : ball->OnGetGiftClose(); }

}  // namespace color_road
