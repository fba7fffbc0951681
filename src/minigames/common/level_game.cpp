/*
 * Carries a level game through its attempts: it reads the stored level, resets the frame, pays and
 * records wins, counts losses and offers a second chance. Start runs PreInit once and then Init,
 * which the result windows reach again through ResetGame. The steps share currentLevel, which
 * changes in the middle of Win, and tweenFill, the countdown that gifts and videos stop and
 * resume.
 */
#include "minigames/common/level_game.hpp"

#include <algorithm>
#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/offers/action_offer.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "hub/gifts/gift_window_events.hpp"
#include "hub/select/make_way.hpp"
#include "minigames/common/level_track.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/bases/custom_particle.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/review/rate_dialog.hpp"

namespace minigames {
namespace {

using economy::TypeAchive;
using shell::AdsManager;

// Each is logged for the number after it.
constexpr int kMilestones[] = {1, 3, 10, 50};

void Show(Handle<Node> window, bool isShown) {
  if (window) window->SetActive(isShown);
}

}  // namespace

void LevelGame::OnEnable() {
  hub::GiftWindow::OnGetGiftOpen.Add(this, [](LevelGame& self) {
    self.HoldSecondChanceCountdown(true);
    self.OnGiftShown(true);
  });
  hub::GiftWindow::OnGetGiftClose.Add(this, [](LevelGame& self) {
    self.HoldSecondChanceCountdown(false);
    self.OnGiftShown(false);
  });
  AdsManager::OnRewardedVideoFailed.Add(this, &LevelGame::ResumeSecondChanceCountdown);
  AdsManager::OnRewardedVideoShown_Lock.Add(this, &LevelGame::ResumeSecondChanceCountdown);
}

// The events are static and do not belong to this game, so its handlers must be taken off here.
// They would otherwise stay behind, and be added twice on the next OnEnable.
void LevelGame::OnDisable() {
  hub::GiftWindow::OnGetGiftOpen.RemoveAll(this);
  hub::GiftWindow::OnGetGiftClose.RemoveAll(this);
  AdsManager::OnRewardedVideoFailed.RemoveAll(this);
  AdsManager::OnRewardedVideoShown_Lock.RemoveAll(this);
}

// ---- Starting

void LevelGame::Start() {
  PreInit();
  Init();
}

void LevelGame::PreInit() {
  hub::MakeWayForGame();
  if (const auto reminder = shell::RateDialog::Instance) reminder->canShowInRuntime = false;
  if (names.playTime != economy::TimeCounterType::None) economy::CountTimeIn(names.playTime);
  if (physicsStep > 0) Time::SetFixedStep(physicsStep);
  currentLevel = StoredLevel();
}

// A missing key reads as 1, and a stored 0 or negative number is raised to 1.
int LevelGame::StoredLevel() const { return std::max(Store::GetInt(names.levelKey, 1), 1); }

void LevelGame::BeginAttempt() {
  if (levelLabel) levelLabel->SetText(Phrase("common/level_number", currentLevel));
  if (levelTrack) levelTrack->Begin(currentLevel);
  for (const auto& window : {gameOverWindowWin, gameOverWindowLose, secondChanceWindow}) Show(window, false);
  isWasSecondChanceShowAtThisRound = false;
  // A hold left over from the last attempt would let a closing gift restart the countdown of a
  // window that is now hidden.
  isCountdownHeld_ = false;
  coinsWon = 0;
  if (particleWin) particleWin->Stop();
  if (names.levelReached != TypeAchive::None && (currentLevel > 1 || names.recordsFirstLevel)) {
    // The level in play is not won yet: at level 5 the progress is 4.
    economy::SetProgress(names.levelReached, currentLevel - 1);
  }
}

void LevelGame::GameOver(bool isWin) { isWin ? Win() : Lose(); }

void LevelGame::ClearKeystash() { Store::DeleteAll(); }

// ---- Winning

void LevelGame::Win() {
  // ShowWin and LogMilestone need the level just passed, so both come before LevelUp.
  ShowWin();
  LogMilestone(currentLevel);
  LevelUp();
  PayWinCrystals();
  CountDailyWin();
  PlayWinEffect();
}

void LevelGame::ShowWin() {
  Show(gameOverWindowWin, true);
  if (winLabel) winLabel->SetText(Phrase("common/level_passed", currentLevel));
  if (winTween) winTween->Restart();
  if (rewardMoneyUI) rewardMoneyUI->SetText(RewardText(coinsWon));
  // Worked out afresh, since curRewardCrystal is not set until PayWinCrystals runs, after the
  // window is shown.
  if (rewardCrytsalUI) rewardCrytsalUI->SetText(RewardText(WinCrystals()));
  if (levelTrack) levelTrack->Finish();
  if (soundWin) soundWin->Play();
}

void LevelGame::PlayWinEffect() {
  if (particleWin) particleWin->Play();
}

void LevelGame::LogMilestone(int level) const {
  for (const int milestone : kMilestones) {
    if (level == milestone + 1) shell::AnalyticsEventer::AddLog(fmt::format("Win_Lvl{}_{}", milestone, names.tag));
  }
}

void LevelGame::LevelUp() {
  // Stays at the largest int instead of wrapping to a negative number, which StoredLevel would
  // turn into level 1.
  currentLevel = SaturatingAdd(currentLevel, 1);
  Store::SetInt(names.levelKey, currentLevel);
}

// Keeps the last payment and the sum apart: three payments of 3 leave curRewardMoney at 3 and add
// 9 to coinsWon.
void LevelGame::PayPlayCoins(int coins, bool useSound) {
  curRewardMoney = coins;
  economy::PayCoins(coins, useSound);
  coinsWon = SaturatingAdd(coinsWon, coins);
}

std::string LevelGame::RewardText(int amount) { return fmt::format("+{}", amount); }

void LevelGame::PayWinCrystals() {
  curRewardCrystal = WinCrystals();
  economy::PayCrystals(curRewardCrystal);
}

void LevelGame::CountDailyWin() const {
  if (names.dailyWins != TypeAchive::None) economy::AddProgress(names.dailyWins);
}

void LevelGame::ResetGameAfterWin() {
  // After Win this is already the next level, so a levelToShowReviewDialog of 10 asks once level 9
  // is passed.
  ShowReviewOrInterstitial(currentLevel);
  ResetGame();
}

void LevelGame::ShowReviewOrInterstitial(int level) {
  if (level == levelToShowReviewDialog) {
    LaunchReview();
  } else if (IsNeedShowIntBanner()) {
    AdsManager::ShowInterstitial(true);
  }
}

void LevelGame::LaunchReview() const { shell::AskForReview(false); }

void LevelGame::ShowIntBanner() { AdsManager::ShowInterstitial(false); }

// ---- Losing

void LevelGame::Lose() {
  Show(gameOverWindowLose, true);
  if (percentLabel && levelTrack) {
    // Cut off rather than rounded: 0.996 of the track reads 99%, not 100%.
    const int percent = TruncateToInt(levelTrack->Value() * 100);
    percentLabel->SetText(fmt::format("{}% {}", percent, Phrase("common/completed").Resolve()));
  }
  if (IsNeedShowSecondChanceWindow()) OpenSecondChanceWindow();
  if (soundLose) soundLose->Play();
}

void LevelGame::BtnReset() {
  CountLoss();
  ResetGame();
}

void LevelGame::CountLoss() {
  ++countLoses;
  if (TakeLossInterstitial()) AdsManager::ShowInterstitial(true);
}

// With the defaults, nine losses answer false and the tenth empties the count and answers true.
// The count is emptied even if the level is too low, so the next chance comes after another full
// round of losses.
bool LevelGame::TakeLossInterstitial() {
  if (countLoses < bannerOnLooseDeath) return false;
  countLoses = 0;
  return currentLevel >= bannerOnLooseLevel;
}

// ---- The second chance

bool LevelGame::IsNeedShowSecondChanceWindow() {
  if (!secondChanceOffer) return false;
  // Comes before `available` is read below, so that the answer rests on the updated offer.
  secondChanceOffer->UpdateIndicator();
  return !isWasSecondChanceShowAtThisRound && secondChanceOffer->available && HasEarnedSecondChance();
}

void LevelGame::OpenSecondChanceWindow() {
  // Leaves before the flag is set: without a video the attempt's one chance is not used up.
  if (!AdsManager::IsRewardedAvailable()) return;
  isWasSecondChanceShowAtThisRound = true;
  Show(secondChanceWindow, true);
  if (tweenFill) tweenFill->Restart();
}

void LevelGame::ActivateSecondChance() {
  Show(gameOverWindowLose, false);
  Show(secondChanceWindow, false);
}

void LevelGame::ResumeSecondChanceCountdown() {
  if (secondChanceWindow && secondChanceWindow->IsActiveSelf() && tweenFill) tweenFill->SetEnabled(true);
}

// Only a running countdown is marked as held. One already stopped by the accept button stays
// unmarked, so a gift that closes does not start it again during the video.
void LevelGame::HoldSecondChanceCountdown(bool isHeld) {
  if (!isHeld) {
    if (std::exchange(isCountdownHeld_, false) && tweenFill) tweenFill->SetEnabled(true);
    return;
  }
  if (!secondChanceWindow || !secondChanceWindow->IsActiveSelf() || !tweenFill || !tweenFill->IsEnabled()) return;
  tweenFill->SetEnabled(false);
  isCountdownHeld_ = true;
}

// The lose window that Lose opened stays, so the player can still retry.
void LevelGame::SecondChanceDeclined() { Show(secondChanceWindow, false); }

}  // namespace minigames
