/*
 * Drives a run as a state machine. Init sets up the score goal, theme, first road and ball and
 * waits in S0_None; a tap starts the hops; after that ChangeState lays a flying road or the next
 * basic road as the ball takes off and comes down. The flag isOver_ works beside the state: once
 * GameOver sets it, taps, rings and further GameOver calls are ignored until Init or
 * ActivateSecondChance clears it.
 */
#include "minigames/runners/slime_road/slime_road_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"
#include "minigames/runners/slime_road/slime_road_effects.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"

namespace slime_road {
namespace {

using State = SlimeRoad_Controller_State;

// Added to the ball's position to get where a road starts: the first road, a flying one, and the
// one after a flight.
constexpr Vec3 kRoadBelowBall{0, -0.1f, -0.6f};
constexpr Vec3 kFlyingRoadAbove{0, 2, 0};
constexpr Vec3 kNextRoadBelow{0, -2, 2};
constexpr float kEffectSeconds = 5;

}  // namespace

SlimeRoad_Controller::SlimeRoad_Controller() {
  names = {.levelKey = "SlimeRoad_CurrentLevel",
           .tag = "SlimeRoad",
           .playTime = economy::TimeCounterType::InSlimeRoadJump,
           .levelReached = economy::TypeAchive::SlimeRoad_LevelReached,
           .dailyWins = economy::TypeAchive::Daily_SlimeRoad_LevelReached,
           .recordsFirstLevel = true};
  // A finger that crosses two fifths of the screen steers from one side to the other, tuned at 60 frames a second.
  drag = {.rotateSpeed = 300, .maxRotateSpeed = 9};
  levelToShowReviewDialog = 5;
  secondChanceProgress = 0.4f;
  barBeforeTheWin = 0.95f;
}

int SlimeRoad_Controller::ScoreToEndLevel(int level) {
  // The fraction is cut off before the limits apply: level 1 gives 3.75, cut to 3 and raised to 5;
  // level 4 gives 6; level 8 gives 9; level 263 gives 200.25 and is the first to reach 200.
  return std::max(std::min(TruncateToInt(0.75 * level + 3), 200), 5);
}

void SlimeRoad_Controller::PreInit() { LevelGame::PreInit(); }

void SlimeRoad_Controller::Init() {
  isOver_ = false;
  if (const auto slow = SlimeRoad_TweenTimeScale::Instance) slow->Stop();
  currentScore_ = 0;
  scoreToEndLevel = ScoreToEndLevel(currentLevel);
  BeginAttempt();
  ball->PreInit();
  // Levels count from 1, so with three themes level 4 wears index 0 again. The lower bound of 1
  // keeps an empty table from causing a division by zero.
  colorSettings->SetSettings((currentLevel - 1) % std::max(static_cast<int>(colorSettings->colorSettings.size()), 1));
  // Has to precede Generate: it zeroes the road count, by which the generator tells the opening
  // road from one that the ball lands on after a flight.
  roadGenerator->Init();
  roadGenerator->Generate(SlimeRoad_RoadGenerator_Type::BasicParts, ball->node->Position() + kRoadBelowBall);
  ChangeState(State::S0_None);
  ball->Init();
  ResetControls();
}

void SlimeRoad_Controller::GameTap() {
  // Only the waiting state takes a tap, so tapping during a run neither restarts it nor repeats
  // the sound.
  if (state != State::S0_None || isOver_) return;
  if (tapToGoWindow) tapToGoWindow->SetActive(false);
  ChangeState(State::S1_Jumping);
  // The slime pushes off the road at once: the run is heard from its start, as the rolling runners' are.
  if (ball && ball->jumpSound) ball->jumpSound->Play();
}

Handle<SlimeRoad_Part> SlimeRoad_Controller::BallNeedNextPart(Handle<SlimeRoad_Part> oldPart) {
  return runners::NextPart(roadGenerator->parts, oldPart);
}

bool SlimeRoad_Controller::IsRunning() const { return !isOver_ && state != State::S0_None && state != State::S6_End; }

void SlimeRoad_Controller::ChangeState(State newState) {
  state = newState;
  switch (newState) {
    case State::S0_None:
    case State::S6_End: ball->ParticleFlySetActive(false); break;
    case State::S2_StartFly:
      ball->ParticleFlySetActive(true);
      roadGenerator->Generate(SlimeRoad_RoadGenerator_Type::FlyParts, ball->node->Position() + kFlyingRoadAbove);
      if (soundStartFly) soundStartFly->Play();
      // S2_StartFly and S4_EndFly last only for this call: the road is laid, then the state moves
      // on to S3_Fly or S1_Jumping before the caller gets control back.
      state = State::S3_Fly;
      break;
    case State::S4_EndFly:
      roadGenerator->Generate(SlimeRoad_RoadGenerator_Type::BasicParts, ball->node->Position() + kNextRoadBelow);
      state = State::S1_Jumping;
      break;
    case State::S5_JumpInTarget:
      ball->ParticleFlySetActive(true);
      if (soundStartFly) soundStartFly->Play();
      break;
    default: break;
  }
}

// ---- Rings

void SlimeRoad_Controller::RingTake(Handle<SlimeRoad_Ring> ring, bool isGenerateReward) {
  if (isOver_ || !ring) return;
  const bool isCrystal = ring->type == SlimeRoad_Ring_Type::Crystal;
  const auto& protoform = isCrystal ? particleRingTakeProtoform_Crystal : particleRingTakeProtoform;
  if (protoform) {
    const Handle<SlimeRoad_ParticleRingTake> burst =
        Instantiate(protoform, ring->ringCenter->Position(), ring->ringCenter->Rotation(), roadGenerator->partsParent);
    // The burst hangs under partsParent rather than under the ring, so it can outlive the ring's
    // piece and needs a timer of its own.
    burst->node->Destroy(kEffectSeconds);
  }
  if (!isCrystal && soundTake) soundTake->Play();
  if (isGenerateReward) GenerateReward();
  // Counted for rings without a reward too, and after the payment, so PayStreak runs before this
  // ring joins the streak.
  ++currentStreak;
}

void SlimeRoad_Controller::GenerateReward() { PayStreak(ball->CurrentColor()); }

// ---- Results

void SlimeRoad_Controller::GameOver(bool isWin) {
  // The first call decides the result; a loss reported after a win, or the reverse, has no effect.
  if (std::exchange(isOver_, true)) return;
  ChangeState(State::S6_End);
  drag.Release();
  if (const auto slow = SlimeRoad_TweenTimeScale::Instance) slow->Stop();
  LevelGame::GameOver(isWin);
  if (isWin) return;
  // The theme's ring colours, one an emitter, and one of them a splash.
  const std::vector<Color>& colors = colorSettings->currentColorSettings.takeRing;
  SplashLoss(
      ball->node->Position(), ball->ballCamera.Peek(),
      [&colors](SlimeRoad_ParticleRingTake& burst) { burst.SetColor(colors); },
      [&colors] { return colors.empty() ? kWhite : Random::Pick(colors); });
}

void SlimeRoad_Controller::GameOver_Target(const std::string& text, int money, Color color) {
  PayPlayCoins(2 * money, true);
  GameOver(true);
  ball->ModelSetActive(false);
  ShowTargetReward(text, money, color);
  if (soundTake) soundTake->Play();
}

void SlimeRoad_Controller::ActivateSecondChance() {
  LevelGame::ActivateSecondChance();
  // Together with S0_None this makes GameTap work again, so the run resumes on the road already
  // laid, at the player's next tap.
  isOver_ = false;
  ChangeState(State::S0_None);
  if (tapToGoWindow) tapToGoWindow->SetActive(true);
  ButtonsContainerSetActive(false);
  // The ring of the piece where the run ended is hidden, so the ball does not meet it again on
  // resuming. Both the piece and its ring may be absent.
  if (ball->curPart && ball->curPart->ring) ball->curPart->ring->node->SetActive(false);
  HideLossSplash();
}

void SlimeRoad_Controller::FastGameOver() {
  // Skips GameOver, and with it the loss splash; S6_End alone already makes IsRunning false.
  ChangeState(State::S6_End);
  BtnReset();
}

}  // namespace slime_road
