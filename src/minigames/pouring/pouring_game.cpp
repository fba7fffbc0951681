/*
 * Runs a level from loading to payment. Init loads and resets it, and the first curve starts the
 * physics, the tube and the countdown. Full glasses lead through GameOver_Win_Cor to the reward;
 * the countdown or the reset button leads to GameOver(false) and a reset behind the black screen.
 * isStart marks a running attempt and keeps a loss from counting twice or after a win. winStage_
 * remembers how far a win has got, so that SettleWin can finish it early.
 */
#include "minigames/pouring/pouring_game.hpp"

#include "economy/optional_parts.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "look/sounds.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/hg_tutorial.hpp"
#include "shell/ads/ads_manager.hpp"

namespace pouring {
namespace {

using economy::Show;
using economy::Write;

constexpr int kStartingHints = 2;
constexpr float kCountdownShownBelow = 3;
constexpr float kFullGlassSeconds = 1.6f;
constexpr int kRewardFactor = 3;

void Bump(Handle<Node> node) {
  node->SetLocalScale(1.4f);
  // Runs on real time, so it also plays while the game's time is stopped.
  Animate(ScaleTo(node, 1, 0.35f, Ease::OutBack)).RealTime();
}

}  // namespace

PouringGame::PouringGame() { curRewardMoney = curRewardCrystal = 0; }

void PouringGame::OnCreate() { Time::SetFixedStep(kPhysicsStep); }

// ---- Levels

void PouringGame::PreInit() {
  LevelGame::PreInit();
  // This also writes the count back, so the starting hints are stored on the first run.
  SetCountHints(Store::GetInt(hintsKey, kStartingHints));
}

void PouringGame::Init() {
  BeginAttempt();
  // The old level must go first: LoadLevel overwrites curLevel, and the old node would then stay
  // in the scene.
  UnLoadLevel();
  LoadLevel(currentLevel);
  ResetLevel(true);
  Show(btnHint, true);
  // Comes after the button is shown, because ShowHint hides it again.
  if (currentLevel == 1) ShowFreeHint();
}

void PouringGame::UnLoadLevel() {
  if (!curLevel) return;
  // Called while the level still exists, so that whatever holds on to it can let go.
  OnLevelUnload();
  curLevel->node->DestroyImmediate();
}

minigames::RandomLevel PouringGame::LevelPicker() const {
  return {.key = randomLevelKey,
          .lastInOrder = maxLevel,
          .firstDrawn = 2,
          .endOfDrawn = maxLevel,
          .templateCount = maxLevel};
}

void PouringGame::ForgetRandomLevel() const { LevelPicker().Forget(); }

void PouringGame::LoadLevel(int level) {
  const Handle<Node> original = Templates::Load(fmt::format("{}{}", levelPrefix, LevelPicker().TemplateFor(level)));
  if (original) curLevel = Instantiate(original, locationParent)->Get<HG_Level>();
}

void PouringGame::SetLevelSize(float value) {
  for (const Handle<Camera>& camera : camerasForResize) {
    if (camera) camera->orthographicSize = value;
  }
}

void PouringGame::CheckAllLevels() {
  for (int level = 1; level <= maxLevel; ++level) {
    if (const auto original = Templates::Load(fmt::format("{}{}", levelPrefix, level))) {
      original->Get<HG_Level>()->Check();
    }
  }
}

// ---- The attempt

void PouringGame::FirstCurveWasCreated() {
  SetEnablePhysics(true);
  if (tube) tube->StartTubeAnimation();
  ResetTimer(true);
}

void PouringGame::SetEnablePhysics(bool enable) {
  // Both glasses are used without a test, so both must be set even when a level needs only one.
  glass->SetEnablePhysics(enable);
  glass2->SetEnablePhysics(enable);
  if (curLevel) curLevel->SetEnablePhysics(enable);
}

void PouringGame::EndTutorial() {
  if (const auto hand = HG_Tutorial::Instance) hand->Off();
}

void PouringGame::ResetTimer(bool active) {
  isTimer = active;
  Show(timer, false);
  timerGame = timeGame;
  // The countdown shows 2, 1 and 0, so -1 matches none of them and the first one is sure to
  // appear.
  shownSecond_ = -1;
}

void PouringGame::UpdateTimer() {
  if (!isTimer) return;
  timerGame -= Time::Delta();
  // The fraction is cut off, so 2.9 seconds left shows 2. Comparing with the last number shown
  // makes the bump and the tick happen once a second and not every frame. Without a timer node the
  // time still runs out.
  if (const int second = TruncateToInt(timerGame);
      timer && timerGame < kCountdownShownBelow && second != shownSecond_) {
    shownSecond_ = second;
    Show(timer, true);
    Write(timerUI, second);
    Bump(timer);
    look::PlaySound("tick");
  }
  if (timerGame <= 0) {
    GameOver(false);
    isTimer = false;
  }
}

void PouringGame::GlassFilled() {
  // A disabled glass counts as done, so a level with one glass is won by that glass alone.
  const auto isDone = [](const HG_Glass& each) { return !each.isGlassEnabled || each.isGlassFilled; };
  if (isDone(*glass) && isDone(*glass2)) StartRoutine(GameOver_Win_Cor());
}

Routine PouringGame::GameOver_Win_Cor() {
  if (!isStart) co_await NextFrame();
  isStart = false;
  // Set before the wait below, so that a win settled during the wait is still recorded and paid.
  winStage_ = WinStage::GlassesFull;
  // Stops the countdown, which could otherwise run out while the full glasses are on show.
  ResetTimer(false);
  PlayWinEffect();
  co_await RealSeconds(kFullGlassSeconds);
  ShowAdAfterFill();
  GameOver(true);
}

void PouringGame::ShowAdAfterFill() {
  if (IsNeedShowIntBanner()) shell::AdsManager::ShowInterstitial(true);
}

// Up to level 6 every third level qualifies, so 3 and 6; after that every even one, so 8, 10 and
// so on.
bool PouringGame::IsNeedShowIntBanner() const { return currentLevel % (currentLevel > 6 ? 2 : 3) == 0; }

void PouringGame::GameOver(bool isWin) {
  // A loss counts only during an attempt. A win has to pass in any case, since GameOver_Win_Cor
  // has already cleared isStart by now.
  if (!isWin && !isStart) return;
  isStart = false;
  glass->isCheck = glass2->isCheck = false;
  OnAttemptOver(isWin);
  if (isWin) return ShowReward();
  StartRoutine(Reset_Cor(true));
}

void PouringGame::BtnReset() {
  if (!isStart) return;
  // Has to come before GameOver, which starts the reset as a routine; stopping afterwards would
  // end that one too.
  StopAllRoutines();
  GameOver(false);
}

Routine PouringGame::Reset_Cor(bool isCheckLoseAds) {
  if (!isStart) co_await NextFrame();
  co_await BlackScreen_Show();
  if (isCheckLoseAds) CountLoss();
  // Done while the screen is black, so the player does not see the pieces jump back.
  ResetLevel(false);
  co_await BlackScreen_Hide();
}

void PouringGame::PlaySoundCollision() {
  // A sound still playing is not started again, so a burst of collisions does not make it stutter.
  if (soundCollision && !soundCollision->IsPlaying()) soundCollision->Play();
}

void PouringGame::RaiseDust(Vec2 point) {
  if (!dust) return;
  dust->node->SetPosition(Vec3(point, 0));
  dust->Emit(5);
}

// ---- After a win

void PouringGame::RecordWin() {
  const Reward reward = WinReward();
  curRewardMoney = reward.coins;
  curRewardCrystal = reward.crystals;
  isRewardIncreased = false;
  // From here on the reward is fixed but not paid, so SettleWin pays it without recording the win
  // a second time.
  winStage_ = WinStage::Unpaid;
  ForgetRandomLevel();
  LogMilestone(currentLevel);
  CountDailyWin();
}

void PouringGame::ShowReward() {
  ResetTimer(false);
  RecordWin();
  ShowWin();
  Show(btnIncreaseReward, true);
  UpdateContainerWin();
  if (btnNExtLevel) btnNExtLevel->interactable = true;
}

void PouringGame::UpdateContainerWin() {
  Write(rewardMoneyUI, RewardText(curRewardMoney));
  Write(rewardCrytsalUI, RewardText(curRewardCrystal));
  // Shows what the button adds, not the new total: a reward of 50 shows 100 here and becomes 150.
  Write(rewardIncreaseMoneyUI, RewardText((kRewardFactor - 1) * curRewardMoney));
  Write(rewardIncreaseCrystalsUI, RewardText((kRewardFactor - 1) * curRewardCrystal));
}

void PouringGame::IncreaseReward_x3() {
  // Keeps a second call from multiplying again, to nine times the reward.
  if (isRewardIncreased) return;
  isRewardIncreased = true;
  curRewardMoney *= kRewardFactor;
  curRewardCrystal *= kRewardFactor;
  UpdateContainerWin();
  Show(btnIncreaseReward, false);
  for (const Handle<Label>& amount : {rewardMoneyUI, rewardCrytsalUI}) {
    if (amount) Bump(amount->node->Parent());
  }
  look::PlaySound("reward");
}

void PouringGame::PayReward() {
  winStage_ = WinStage::None;
  if (btnNExtLevel) btnNExtLevel->interactable = false;
  Show(btnIncreaseReward, false);
  // The amount is set to 0 as it is handed over, so another call pays nothing.
  if (curRewardMoney > 0) economy::PayCoins(std::exchange(curRewardMoney, 0));
  if (curRewardCrystal > 0) economy::PayCrystals(std::exchange(curRewardCrystal, 0));
}

void PouringGame::BtnNextLevelAfterWin() {
  PayReward();
  StartRoutine(NextLevel_Cor());
}

void PouringGame::SettleWin() {
  if (!IsWinPending()) return;
  // Comes first, or a win routine still waiting would go on to GameOver(true) and record the same
  // win again.
  StopAllRoutines();
  // At this stage the reward has not been worked out yet; at the later one it has.
  if (winStage_ == WinStage::GlassesFull) RecordWin();
  PayReward();
  LevelUp();
}

Routine PouringGame::NextLevel_Cor() {
  LevelUp();
  EndTutorial();  // the first level may have been skipped untouched
  co_await BlackScreen_Show();
  BeforeNextLevel();
  // Loads the next level between the two fades, so the change is hidden.
  Init();
  co_await BlackScreen_Hide();
}

// ---- The fade

Routine PouringGame::Fade_Cor(float alpha) {
  isBSAnimationNow = true;
  // The exact comparison is sound because MoveTowards ends on the target itself. If the value is
  // already there, the loop is skipped without a wait.
  while (bsValue != alpha) {
    co_await EndOfFrame();
    bsValue = MoveTowards(bsValue, alpha, Time::Delta() * bsSpeed);
    UpdateBlackScreen();
  }
  isBSAnimationNow = false;
}

void PouringGame::UpdateBlackScreen() {
  if (blackScreen) blackScreen->alpha = bsValue;
}

// ---- Hints

void PouringGame::SetCountHints(int count) {
  countHints_ = count;
  // Stored at each change, so the count outlasts the session.
  Store::SetInt(hintsKey, count);
  Write(countHintsUI, count);
}

void PouringGame::ShowHint() {
  SetCountHints(SaturatingAdd(countHints_, -1));
  Show(btnHint, false);
  if (curLevel) curLevel->ShowHint();
}

void PouringGame::ShowFreeHint() {
  // Adds the hint that ShowHint takes away again: 2 becomes 3 and then 2.
  SetCountHints(SaturatingAdd(countHints_, 1));
  ShowHint();
}

}  // namespace pouring
