/*
 * Runs pull pin on top of PouringGame: keys and physics, the reset of a level for a new attempt,
 * the reward, and the skip for a video. isStart marks a running attempt: ResetLevel sets it,
 * StartGame and SkipLevel do nothing without it, and a granted skip clears it. Drops and bombs are
 * not handled here by name; they listen to OnLevelReset, which ResetLevel raises.
 */
#include "minigames/arcade/pull_pin/pp_controller.hpp"

#include "engine/render/camera.hpp"
#include "engine/tween/sequence.hpp"
#include "minigames/arcade/pull_pin/pp_sound_controller.hpp"
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"
#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_level.hpp"
#include "minigames/pouring/hg_tube.hpp"
#include "minigames/pouring/stage_order.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace Zib {
namespace {

constexpr Vec2 kGravity{0, -14};

void ResetWinCounter() {
  if (const auto counter = PP_WinController::Instance) counter->ResetValues();
}

}  // namespace

PP_Controller::PP_Controller() {
  names = {.levelKey = "PP_CurrentLevel",
           .tag = "PullPin",
           .playTime = economy::TimeCounterType::InPullPin,
           .levelReached = economy::TypeAchive::PullPin_LevelReached,
           .recordsFirstLevel = true};
  levelPrefix = "PP_Level_";
  hintsKey = "PP_Controller_CountHits";
  randomLevelKey = "PP_Controller_CurrentRandomLevel";
}

void PP_Controller::OnCreate() {
  PouringGame::OnCreate();
  Physics2D::Settings().gravity = kGravity;
  // The pins' wide triggers lie across the water, and without this the drops would keep meeting
  // them.
  Physics2D::Settings().layers.Ignore(pouring::kGripLayer, pouring::kDropLayer);
  isShopOpen = false;  // the last visit may have ended in the shop
}

void PP_Controller::Init() {
  ResetWinCounter();
  PouringGame::Init();
}

void PP_Controller::ResetLevel(bool firstInitLevel) {
  isStart = true;
  // Left out the first time, when the level has no earlier attempt to undo.
  if (!firstInitLevel) OnLevelReset();
  ResetTimer(false);
  if (!curLevel) return;
  curLevel->ResetLevel();
  SetLevelSize(curLevel->levelSize);
  // The spawn and the glasses are optional in a level, and a part that it lacks is not reset.
  if (curLevel->waterSpawn) tube->ResetTube(curLevel->waterSpawn);
  if (curLevel->glass) glass->ResetGlass(curLevel->glass);
  if (curLevel->glass2) glass2->ResetGlass(curLevel->glass2);
}

void PP_Controller::StartGame() {
  if (!isStart) return;
  EndTutorial();
  SetEnablePhysics(true);
  ResetTimer(true);
}

void PP_Controller::OnAttemptOver(bool isWin) {
  if (isWin) {
    PlayWinEffect();
    glass->Cheer();
  } else if (const auto sounds = PP_SoundController::Instance) {
    sounds->PlayLooseSound();
  }
}

PP_Controller::Reward PP_Controller::WinReward() const {
  // Level 0 pays 200 coins and level 37 pays 274; from level 100 on it stays at 400.
  return {.coins = 2 * (100 + Clamp(currentLevel, 0, 100)), .crystals = WinCrystals()};
}

void PP_Controller::BeforeNextLevel() {
  // One or the other: the level that asks for a review shows no banner.
  if (currentLevel == levelToShowReviewDialog) {
    LaunchReview();
  } else if (shell::AdsManager::IsRewardedAvailable()) {
    ShowIntBanner();
  }
}

void PP_Controller::SkipLevel() {
  using shell::AdsManager;
  if (!isStart || !AdsManager::IsRewardedAvailable()) return;
  // A video pays those who were subscribed when it was asked for. Leaving at once, the skip cannot outlive a video
  // that fails, and be granted by somebody else's.
  AdsManager::OnRewardedVideoShown.Add(this, &PP_Controller::OnSkipLevelAfterVideo);
  AdsManager::ShowRewarded();
  AdsManager::OnRewardedVideoShown.Remove(this, &PP_Controller::OnSkipLevelAfterVideo);
}

void PP_Controller::OnSkipLevelAfterVideo() {
  shell::AnalyticsEventer::AddLog("AD_Skip_PullPin");
  // The skipped attempt can be neither won nor lost behind the fade.
  StopAllRoutines();
  // Until ResetLevel sets it again, StartGame and another skip are ignored.
  isStart = false;
  ResetTimer(false);
  ForgetRandomLevel();
  LogMilestone(currentLevel);
  BtnNextLevelAfterWin();
  ResetWinCounter();
}

void PP_Controller::ShakeCamera() {
  // Offsets from the centre, not steps from the last jolt. The final zero brings the camera home,
  // after 5 x 0.05 = 0.25 s.
  constexpr Vec2 kJolts[] = {{0.14f, -0.1f}, {-0.11f, 0.08f}, {0.07f, 0.05f}, {-0.04f, -0.03f}, {0, 0}};
  for (const Handle<Camera>& camera : camerasForResize) {
    // A second blast may come during the first one's shake, and two sequences would pull the same
    // camera about.
    Sequence::KillAll(camera);
    const Sequence shake(camera);
    for (const Vec2& jolt : kJolts)
      shake.Then(MoveTo(camera->node, Vec3(jolt, camera->node->LocalPosition().z), 0.05f));
  }
}

}  // namespace Zib
