/*
 * Runs the course of a level: Init resets the clock and sets up the board and ball, Update counts
 * the time, and GameOverWin stops the clock and shows the win. Payment waits until the player goes
 * on, or until SettleWin is called. `isWon_` marks a win that is not yet settled, and keeps it
 * from being counted or paid twice.
 */
#include "minigames/arcade/maze/maze_main_controller.hpp"

#include <utility>

#include "economy/shop/sfg_shop_info.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/arcade/maze/maze_ball.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"

namespace Maze {

// Whole seconds count, held between 10 and 20: up to 10 seconds pay 300, 15.9 pay 200, and 20 or
// more pay 100.
int CoinsForTime(float seconds) {
  constexpr int kFast = 10, kSlow = 20;
  return 500 - 20 * Clamp(TruncateToInt(seconds), kFast, kSlow);
}

Maze_MainController::Maze_MainController() {
  names = {"Maze_CurrentLevel", kGameName, economy::TimeCounterType::InMaze, economy::TypeAchive::Maze_LevelReached};
}

minigames::RandomLevel Maze_MainController::Levels() const {
  return {"Maze_CurrentRandomLevel", minLevelRandom, minLevelRandom, maxlevelRandom, LevelCount()};
}

void Maze_MainController::Init() {
  isStart = true;
  isWon_ = false;
  gameTimer = 0;
  BeginAttempt();
  ballSettings->SetBackGroundColor(currentLevel);
  ballSettings->SetCurIndexSetting(Store::GetInt(economy::SelectedItemKey(kGameName, kBallsTab)));
  levelController->Init(currentLevel);
  ball->Init();
  btnSkipLevel->SetActive(true);
}

void Maze_MainController::Update() {
  if (isStart) gameTimer += Time::Delta();
}

void Maze_MainController::GameOverWin() {
  if (std::exchange(isWon_, true)) return;
  isStart = false;
  // GiveReward works the sum out again from `gameTimer`, which stands still once `isStart` is
  // false, so the amount shown is the amount paid.
  coinsWon = curRewardMoney = CoinsForTime(gameTimer);
  ShowWin();
  btnSkipLevel->SetActive(false);
  winTweenPos->Restart();
  winTweenAlpha->Restart();
  Levels().Forget();
  // Comes before LevelUp so that it gets the level just won. BtnPlayAfterWin, which runs later,
  // has to subtract 1 for that.
  LogMilestone(currentLevel);
  LevelUp();
  ballSettings->RandomizeSpriteIndex();
  PlayWinEffect();
}

void Maze_MainController::GiveReward() {
  economy::PayCoins(CoinsForTime(gameTimer));
  PayWinCrystals();
}

void Maze_MainController::SettleWin() {
  if (std::exchange(isWon_, false)) GiveReward();
}

void Maze_MainController::BtnPlayAfterWin() {
  if (!isWon_) return;
  // The flag is still set here, and Init clears it.
  GiveReward();
  ShowReviewOrInterstitial(currentLevel - 1);
  Init();
}

void Maze_MainController::SetPaused(bool isPaused) {
  isStart = !isPaused && !isWon_;
  ball->node->SetActive(!isPaused);
  if (isPaused) ball->soundMove->Pause();
}

void Maze_MainController::OnGiftShown(bool isShown) {
  isShown ? ball->OnGetGiftOpen() : ball->OnGetGiftClose();
  if (isShown) ball->soundMove->Pause();
}

}  // namespace Maze
