/*
 * Runs one attempt at a level from building to ending. Init builds the road and waits in S0_None,
 * GameTap starts the run, Update steers it, and GameOver closes it in S6_End. From there ResetGame
 * builds again through Init, while ActivateSecondChance goes back to S0_None with the same road
 * and score. The `state` field gates taps and steering, and isOver_ lets only the first ending of
 * an attempt count.
 */
#include "minigames/runners/jelly_slice/js_controller.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/common/sideways_drag.hpp"
#include "minigames/runners/jelly_slice/chests.hpp"
#include "minigames/runners/jelly_slice/gates.hpp"
#include "minigames/runners/jelly_slice/js_ball.hpp"
#include "minigames/runners/jelly_slice/js_color_settings.hpp"
#include "minigames/runners/jelly_slice/js_menu.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/jelly_slice/slice_manager.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/review/stars_rate_controller.hpp"
#include "shell/vibration/vibration.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

constexpr const char* kChestsOpenedKey = "JS_ChestsOpened";
constexpr int kCoinReward = 10;
constexpr float kCentringSpeed = 3.5f;
// The first road starts so far behind and below the mover.
constexpr Vec3 kFirstRoadOffset{0, -0.075f, -0.4f};

void Show(Handle<Node> node, bool isShown) {
  if (node) node->SetActive(isShown);
}

}  // namespace

// Sets what the base game reads: names, the level and loss thresholds for dialogs and banners, and
// the physics step.
JS_Controller::JS_Controller() {
  names = {.levelKey = "JS_CurrentLevel",
           .tag = "JSlice",
           .playTime = economy::TimeCounterType::None,  // counted from the tap
           .levelReached = economy::TypeAchive::None,
           .dailyWins = economy::TypeAchive::None};
  levelToShowReviewDialog = 5;
  bannerOnLooseDeath = 5;
  bannerOnLooseLevel = 5;
  physicsStep = kPhysicsStep;
}

void JS_Controller::PreInit() {
  LevelGame::PreInit();
  roadGenerator = JS_RoadGenerator::Instance;
  ball = JS_Ball::Instance;
  sliceManager = SliceManager::Instance;
  gates = GatesController::Instance;
  // Configs or a plan set beforehand are kept. The plan is built from the configs, so they must be
  // there first.
  if (!configs) configs = std::make_shared<const JS_Configs>(LoadConfigs());
  if (!plan) plan = std::make_unique<LevelPlan>(*configs);
  plan->isTestConfig = isTestConfig;
  plan->maxRoads = maxRoads;
  chestsOpened = Store::GetInt(kChestsOpenedKey, 0);
}

void JS_Controller::SetCurrentScore(int score) {
  // The clamp keeps the track's value between 0 and 1: a score of 12 out of 40 shows 0.3. The
  // division needs scoreToEndLevel to be at least 1, which Init ensures.
  currentScore_ = std::clamp(score, 0, scoreToEndLevel);
  if (levelTrack) levelTrack->SetValue(static_cast<float>(currentScore_) / static_cast<float>(scoreToEndLevel));
}

// ---- A level

void JS_Controller::Init() {
  currentLevel = StoredLevel();
  BeginAttempt();
  isOver_ = false;
  diedIn_ = State::S1_Jumping;
  currentStreak = 0;
  roadsPassed = 0;
  hasKey = false;
  roadGenerator->levelConfig = plan->GenerateConfig(currentLevel, roadsPassed, random_);
  // Cleared once the config is made; a win sets it again in GameOver, a loss does not.
  plan->isGenerateNewRoad = false;
  isMusicDelay = roadGenerator->levelConfig.isDelay;
  musicDelay = roadGenerator->levelConfig.musicDelay;
  // The music goes on at once, so the delay of a config that asks for one changes nothing.
  ResumeMusic();

  // One point a platform, and never 0, since the score is divided by it.
  scoreToEndLevel = std::max(roadGenerator->levelConfig.PlatformCount(), 1);
  SetCurrentScore(0);

  // The road is placed from the ball's position, so the ball is prepared before Generate, and its
  // own Init waits until the parts have been generated.
  ball->PreInit();
  roadGenerator->Init();
  roadGenerator->Generate(ball->node->Position() + kFirstRoadOffset, true);

  state = State::S0_None;
  ball->Init();
  Show(tapToGoWindow, true);
  Show(btnReset, false);
  Show(barAndLevelLabels, false);
  canMove = true;
  currentRotationValue = 0;
  currentScaleValue = 1;
  // Adds nothing, but applies the scale of 1 just set to the container and to the ball's speed.
  ScaleMove(0);

  if (gates) gates->Init();
  sliceManager->Init();
  // The follower is a separate body: it is put back on the container and loses its velocity, or
  // the last attempt's motion would carry over.
  if (slimeFolower) {
    slimeFolower->SetPosition(slimeContainer->Position());
    slimeFolower->SetRotation(slimeContainer->Rotation());
    if (const auto body = slimeFolower->Get<Rigidbody>()) body->velocity = {};
    slimeFolower->SetActive(true);
  }
}

void JS_Controller::GameTap() {
  // Only a waiting run can start, so further taps while it is under way do nothing.
  if (state != State::S0_None || isOver_) return;
  if (isMusicDelay) {
    StartRoutine(MusicDelay_Cor(musicDelay), "music");
  } else {
    ResumeMusic();
  }
  Show(barAndLevelLabels, true);
  if (sliceManager->tweenTremor) sliceManager->tweenTremor->SetEnabled(true);
  economy::CountTimeIn(economy::TimeCounterType::InJellySlime);
  if (const auto menu = JS_Game::Instance; menu && menu->selectContainer) menu->selectContainer->SetActive(false);
  Show(tapToGoWindow, false);
  Show(btnReset, true);
  // After a second chance, a run that ended in the jump to the next road goes on with that jump;
  // any other starts in S1_Jumping. The remembered state is then reset, so it serves one tap only.
  ChangeState(diedIn_ == State::S4_JumpToNext ? State::S4_JumpToNext : State::S1_Jumping);
  diedIn_ = State::S1_Jumping;
}

Routine JS_Controller::MusicDelay_Cor(float seconds) {
  co_await Seconds(seconds);
  ResumeMusic();
  isMusicDelay = false;
}

void JS_Controller::ResumeMusic() {
  if (musicSound && !musicSound->IsPlaying()) musicSound->Play();
}

void JS_Controller::AlternativeRate() {
  if (const auto stars = shell::StarsRateController::Instance) stars->OpenRateWindow();
}

void JS_Controller::ChangeState(JS_Controller_State newState) {
  state = newState;
  // Only the two flying states have a starting sound; the others change silently.
  if ((newState == State::S5_JumpInTarget || newState == State::S4_JumpToNext) && soundStartFly) soundStartFly->Play();
}

// ---- Steering

void JS_Controller::Update() {
  UpdateRotation();
  LerpToCenter();
}

// Steers by how far a single finger moved since the last frame, as a share of the screen's width.
void JS_Controller::UpdateRotation() {
  const std::vector<Finger>& fingers = Input::Fingers();
  if (state == State::S0_None || state == State::S6_End || fingers.size() != 1 ||
      fingers.front().phase == FingerPhase::Began) {
    // Zero stands for no earlier position. Clearing it when a touch begins, or when a second
    // finger lands, keeps the jelly from leaping by the distance between two separate touches.
    oldPosX = oldPosY = 0;
    return;
  }
  if (!canMove) return;
  const float x = fingers.front().position.x / kScreenWidth;
  const float dt = Time::UnscaledDelta();
  // The first sample of a drag is only recorded; steering starts with the next one.
  if (oldPosX != 0) {
    // As the roads' drag: as far for a movement at any frame rate.
    SideMove(minigames::SidewaysDrag::Steer(oldPosX, x, rotateSpeed, maxRotateSpeed, dt));
  }
  oldPosX = x;
  oldPosY = fingers.front().position.y / kScreenHeight;
}

void JS_Controller::SideMove(float value) {
  currentRotationValue += value;
  // The limit depends on the jelly's squash and remaining width, so it is worked out again at each
  // move before the offset is clamped to it on both sides.
  scaleMoveCorrection = rules::SideLimit(myScale.x, sliceManager->curWidth, sliceManager->origWidth);
  currentRotationValue = std::clamp(currentRotationValue, -scaleMoveCorrection, scaleMoveCorrection);
}

// Works only while steering is locked, and stops within 0.05 of the middle. With a frame of 0.02 s
// the step is 0.07, so 1 becomes 0.93 and -1 becomes -0.93. The step is never longer than the
// offset, so it cannot cross the middle.
void JS_Controller::LerpToCenter() {
  if (canMove || std::abs(currentRotationValue) <= 0.05f) return;
  const float step = kCentringSpeed * Time::Delta();
  currentRotationValue -= std::copysign(std::min(step, std::abs(currentRotationValue)), currentRotationValue);
}

void JS_Controller::ScaleMove(float value) {
  // With maxScaleY at 4 the factor stays between 0.25 and 4. Width is divided by it and height
  // multiplied, so their product is constant: a factor of 2 gives 0.025 by 0.1. The lower bound
  // above zero also keeps the division valid.
  currentScaleValue = std::clamp(currentScaleValue + value, 1 / maxScaleY, maxScaleY);
  myScale.x = 0.05f / currentScaleValue;
  myScale.y = 0.05f * currentScaleValue;
  if (slimeContainer) slimeContainer->SetLocalScale(myScale);
  if (ball) ball->tempSpeed = rules::SquashSpeed(myScale.y);
}

// ---- The road and its pickups

Handle<JS_Part> JS_Controller::BallNeedNextPart(Handle<JS_Part> oldPart) {
  // This is the generator's own list, not a copy: the part left behind and any empty handles are
  // removed from it for good. An empty result means the road has run out.
  std::vector<Handle<JS_Part>>& parts = roadGenerator->parts;
  if (oldPart) std::erase(parts, oldPart);
  std::erase_if(parts, [](const Handle<JS_Part>& part) { return !part; });
  return parts.empty() ? Handle<JS_Part>{} : parts.front();
}

// Gives an empty handle if either node is missing, so callers that use the effect must check it.
Handle<Node> JS_Controller::Spawn(Handle<Node> protoform, Handle<Node> where, float seconds) {
  if (!protoform || !where) return {};
  // The effect hangs from the root rather than from `where`, because the pickups switch `where`
  // off right afterwards and would hide it too.
  const Handle<Node> effect = Instantiate(protoform, where->Position(), where->Rotation(), node->Root());
  effect->SetActive(true);
  effect->Destroy(seconds);
  return effect;
}

// A coin both pays and lengthens the streak; a crystal or a key leaves the streak alone.
void JS_Controller::CoinTake(Handle<Node> where) {
  Spawn(particleCoinTakeProtoform, where, 3);
  if (soundTakeCoin) soundTakeCoin->Play();
  where->SetActive(false);
  GenerateReward();
  AddStreak();
}

void JS_Controller::GenerateReward() { PayPlayCoins(kCoinReward); }

void JS_Controller::CrystalTake(Handle<Node> where) {
  Spawn(particleCrystalTakeProtoform, where, 3);
  where->SetActive(false);
  curRewardCrystal = 2 * crystalRewardValue;
  economy::PayCrystals(curRewardCrystal);
}

void JS_Controller::KeyTake(Handle<Node> where) {
  Spawn(particleCoinTakeProtoform, where, 3);
  if (soundTakeCoin) soundTakeCoin->Play();
  where->SetActive(false);
}

void JS_Controller::RingTake(JS_Ring& /*ring*/, bool isGenerateReward) {
  // The pickup counts towards the streak even when it pays nothing.
  if (isGenerateReward) GenerateReward();
  AddStreak();
}

void JS_Controller::AddStreak() {
  ++currentStreak;
  const JS_Streak* tier = runners::FindStreak(streakInfo, currentStreak);
  // The compliment shows only on the pickup that opens a tier: with a minValue of 5 the fifth
  // shows it and the sixth does not. After a cut the count starts from zero, so the same tier can
  // be reached again.
  if (!tier || tier->minValue != currentStreak || tier->textStreak.empty() || !rewardProtoform) return;
  const Handle<runners::SR_Reward> label = Instantiate(rewardProtoform, rewardsParent);
  label->node->SetActive(true);
  label->ChangeText(Phrase("sr/compliment/" + tier->textStreak).Resolve(), "");
}

int JS_Controller::GetRandomIntForChest() const { return rules::SkinChance(chestsOpened); }

void JS_Controller::AddChestsOpened() {
  ++chestsOpened;
  // Stored at once, so the count that SkinChance uses outlasts the session; PreInit reads it back.
  Store::SetInt(kChestsOpenedKey, chestsOpened);
}

void JS_Controller::ChangeColorBall(int color) {
  // The ball must change first: ApplyCurrentSettings takes its glow from the ball's current colour
  // and would otherwise use the old one. Its false flag leaves the road's style as it is.
  ball->ChangeColor(color);
  if (color >= 0 && color < static_cast<int>(ball->cameraColors.size())) {
    sliceManager->col1 = ball->cameraColors[static_cast<size_t>(color)];
  }
  if (const auto settings = JS_ColorSettings::Instance) {
    settings->ApplyCurrentSettings(false);
    settings->SetCubesColor(color);
  }
}

void JS_Controller::ShowFireworks() {
  for (const auto& particles : fireworksParticles) {
    if (particles) particles->Play();
  }
  if (fireworksSound) fireworksSound->Play();
}

void JS_Controller::HideFireworks() {
  for (const auto& particles : fireworksParticles) {
    if (particles) particles->Stop();
  }
}

// ---- The end of a run

void JS_Controller::GameOver(bool isWin) {
  if (!isWin && is_Debug_ImmortalBall) return;
  // A second ending in the same attempt is ignored, so a win is paid once and a death cannot
  // follow it.
  if (isOver_) return;
  isOver_ = true;
  // Must be kept before `state` is overwritten, since GameTap needs it after a second chance.
  if (!isWin) diedIn_ = state;
  state = State::S6_End;
  Show(btnReset, false);
  Show(barAndLevelLabels, false);
  if (isWin) {
    roadsPassed = 0;
    plan->isGenerateNewRoad = true;
    if (sliceManager->particleFinish) Spawn(sliceManager->particleFinish, slimeContainer, 5);
    ShowFireworks();
    ++CountWinMoney::winNumber;  // the win window pays for this win once
    ShowWin();
    LevelUp();
    LogMilestone(currentLevel);  // by the new level: winning level 1 logs "Win_Lvl1_JSlice"
    PayWinCrystals();
    PlayWinEffect();
    economy::AddProgress(economy::TypeAchive::JellySlice_LevelReached, 1);
    economy::AddProgress(economy::TypeAchive::Daily_JellySlice_LevelReached, 1);
    return;
  }
  Lose();
  if (const auto burst = Spawn(loseParticleProtoform, slimeContainer, 5)) {
    if (const auto colors = burst->Get<runners::SR_ParticleRingTake>()) colors->SetColor(ball->GetColor());
    if (ball->ballCamera) burst->LookAt(ball->ballCamera->node->Position());  // faces the camera
  }
  Show(slimeFolower, false);
  if (ball->isVibration) shell::Vibration::Vibrate(30, shell::VibrateAmplitude::Short);
}

// A tenth of the level is enough: with 40 platforms a score of 4 qualifies and 3 does not.
bool JS_Controller::HasEarnedSecondChance() const {
  return static_cast<float>(currentScore_) / static_cast<float>(scoreToEndLevel) >= 0.1f;
}

// Road, score and diedIn_ are kept, unlike in Init. The run waits for a tap again, and isOver_
// must be cleared or GameTap would refuse it.
void JS_Controller::ActivateSecondChance() {
  LevelGame::ActivateSecondChance();
  Show(slimeFolower, true);
  Show(barAndLevelLabels, true);
  isOver_ = false;
  state = State::S0_None;
  Show(tapToGoWindow, true);
  sliceManager->SecondChance();
  // The rings of the part where the run ended are hidden, so the jelly does not start again among
  // them.
  if (const auto part = ball->curPart) {
    for (const auto& ring : part->rings) {
      if (ring) ring->node->SetActive(false);
    }
  }
}

void JS_Controller::OnGiftShown(bool isShown) {
  if (!musicSound) return;
  // The music waits while the gift is open, and only what the gift paused goes on after it.
  if (isShown) {
    isPausedForGift_ = musicSound->IsPlaying();
    if (isPausedForGift_) musicSound->Pause();
  } else if (std::exchange(isPausedForGift_, false)) {
    musicSound->UnPause();
  }
}

bool JS_Controller::IsNeedShowIntBanner() const { return rules::HasInterstitial(currentLevel); }

void JS_Controller::ShowIntNoTimer() {
  if (IsNeedShowIntBanner()) shell::AdsManager::ShowInterstitial(true);
}

void JS_Controller::BtnReset() {
  // The count goes back to zero on reaching the threshold even below bannerOnLooseLevel, so on
  // early levels that round passes without an interstitial.
  if (++countLoses >= bannerOnLooseDeath) {
    countLoses = 0;
    if (currentLevel >= bannerOnLooseLevel) ShowIntNoTimer();
  }
  ResetGame();
}

void JS_Controller::ResetGameAfterWin() {
  HideFireworks();
  // Comes before ResetGame, whose Init reads the stored level into currentLevel again.
  ShowReviewOrInterstitial(currentLevel);
  ResetGame();
}

void JS_Controller::ResetGame() {
  // A music delay still pending from the last attempt would otherwise end during the new one and
  // clear the isMusicDelay that Init sets.
  StopRoutine("music");
  Init();
  Show(gameOverWindowLose, false);
  Show(gameOverWindowWin, false);
}

void JS_Controller::FastGameOver() {
  if (const auto helper = JS_GUIHelper::Instance) helper->OpenMainMenu();
  // S6_End holds only briefly: BtnReset counts the loss and rebuilds the level, which leaves the
  // run waiting in S0_None behind the menu.
  state = State::S6_End;
  BtnReset();
}

}  // namespace jelly_slice
