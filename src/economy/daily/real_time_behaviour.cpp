/*
 * Runs a single claim that returns at the next midnight or after a set number of seconds.
 * InitRewards gets the time from the network or from the calendar's event, and CheckLastTime then
 * compares it with the stored date: it either hides the button and waits, or calls Reset, which
 * clears the keys and lets ResetEvent bring the control back. Claim asks for the time anew, pays
 * through RewardEvent and stores the next date. Update moves currentDate on between answers, and
 * isDisabled holds it.
 */
#include "economy/daily/real_time_behaviour.hpp"

#include "economy/daily/daily_rewards_controller.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/balance.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/internet_time.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/sound/sound_player.hpp"
#include "shell/stored.hpp"

namespace Zib {

using economy::Show;
using economy::Write;

void RealTimeBehaviour::OnCreate() {
  // Without the label Update does nothing at all, so the big label is not written either.
  if (!сoundownLabel) updateAvailabilityAtRuntime = false;
}

void RealTimeBehaviour::OnEnable() {
  if (LocalizationAssistant::main) localizedText = LocalizationAssistant::main["select/bonuses/free_spin"];
  if (syncInitWithDailyRewards) {
    DailyRewardsController::OnConnectionUpdateInit.Add(this, &RealTimeBehaviour::OnConnectionUpdateInit);
  }
}

void RealTimeBehaviour::OnDisable() { DailyRewardsController::OnConnectionUpdateInit.RemoveAll(this); }

void RealTimeBehaviour::Start() {
  // A time may have been accepted before Start runs, and the notice must not cover the control
  // again then.
  if (!isInitialized) SetDisabled(true);
}

void RealTimeBehaviour::ResetEvent() { Log::Info("Reset Event!"); }

void RealTimeBehaviour::RewardEvent() { Log::Info("Get Reward!"); }

// ---- Getting the time

void RealTimeBehaviour::InitRewardsLocal() {
  // When it follows the calendar, the calendar's event starts it instead.
  if (syncInitWithDailyRewards) return;
  Log::Info("Init Rewards Local!");
  InitRewards(true, currentDate);
}

void RealTimeBehaviour::InitRewards(bool isConnected, DateTime time) {
  // When it follows the calendar and there is no connection, it stays disabled until an event
  // brings a time.
  SetDisabled(true);
  if (!syncInitWithDailyRewards) {
    InternetTime::GetInternetTimeSafe(this, {this, &RealTimeBehaviour::OnStartTime});
  } else if (isConnected) {
    OnStartTime(true, time);
  }
}

void RealTimeBehaviour::OnStartTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return DisableAndRetry();
  isInitialized = true;
  currentDate = time;
  // The claim's state is settled before the container is shown.
  CheckLastTime();
  SetDisabled(false);
}

void RealTimeBehaviour::PauseCheckConnection(bool, DateTime) {
  if (syncInitWithDailyRewards) {
    isDisabled = false;
  } else {
    InternetTime::GetInternetTimeSafe(this, {this, &RealTimeBehaviour::OnResumeTime});
  }
}

void RealTimeBehaviour::OnResumeTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return DisableAndRetry();
  currentDate = time;
  isDisabled = false;
}

void RealTimeBehaviour::DisableAndRetry() {
  SetDisabled(true);
  constexpr std::string_view kRetry = "CheckInternetWhenDisabled";
  // A retry that is already waiting is replaced, so the wait starts afresh.
  StopRoutine(kRetry);
  StartRoutine(CheckInternetWhenDisabled(), kRetry);
}

// A loaded video is the sign that the network is back.
Routine RealTimeBehaviour::CheckInternetWhenDisabled() {
  do {
    Log::Info("RTB Try Check Internet!");
    co_await Seconds(timeToCheckInternet);
  } while (!AdsManager::IsRewardedAvailable());
  // After a first accepted time the claim's state is loaded, so lifting the notice is enough.
  // Before that the whole start is run again.
  if (isInitialized) {
    SetDisabled(false);
  } else {
    InitRewardsLocal();
  }
}

void RealTimeBehaviour::SetDisabled(bool isOffline) {
  isDisabled = isOffline;
  ShowOffline(isOffline);
}

void RealTimeBehaviour::ShowOffline(bool isOffline) {
  Show(mainContainer, !isOffline);
  Show(offlineDialog, isOffline);
}

// ---- The claim

bool RealTimeBehaviour::ClaimToday() const { return Store::Has(ClaimKey()); }

void RealTimeBehaviour::Claim() {
  // Hidden before the answer comes, so that it cannot be pressed again meanwhile.
  Show(claimButton, false);
  InternetTime::GetInternetTimeSafe(this, {this, &RealTimeBehaviour::OnClaimTime});
}

void RealTimeBehaviour::OnClaimTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return ShowOffline(true);
  if (ClaimToday()) return;  // an earlier request was answered first
  currentDate = time;
  isUpdated = false;
  // The claim key is written only by Save below, so ClaimToday is still false while a subclass
  // pays.
  RewardEvent();
  if (getRewardSound) PlaySound(getRewardSound);
  Save();
  ShowCountDown();
}

void RealTimeBehaviour::Save() {
  nextClaimDate = customTime ? currentDate.AddSeconds(updateDayTimeCustom) : currentDate.NextMidnight();
  needCountDown = true;
  StoreDate(TimeKey(), nextClaimDate);
  Store::SetInt(ClaimKey(), 1);
  Store::Flush();
}

// Waits only if a claim is stored and its date lies ahead. With a custom time of 30 seconds and a
// claim at 12:00:00, a check at 12:00:10 hides the button and one at 12:00:30 resets.
void RealTimeBehaviour::CheckLastTime() {
  needCountDown = ClaimToday();
  if (needCountDown) {
    // A date that is missing falls back to now, which counts as due, so the claim is reset rather
    // than kept forever.
    nextClaimDate = StoredDate(TimeKey()).value_or(currentDate);
    isUpdated = currentDate >= nextClaimDate;
  }
  if (needCountDown && !isUpdated) {
    Show(claimButton, false);
  } else {
    // This also runs when nothing was claimed, so ResetEvent readies the control at such a start
    // too.
    Reset();
  }
  ShowCountDown();
}

void RealTimeBehaviour::Reset() {
  needCountDown = false;
  Store::Delete(ClaimKey());
  Store::Delete(TimeKey());

  // The key does not contain the index, so instances that keep the default key share one count.
  const int currentUsesCount = economy::AddToBalance(Store::GetInt(usesCountToReviewPrefKey), 1);
  Store::SetInt(usesCountToReviewPrefKey, currentUsesCount);
  // The test is for equality, so resets beyond that count do not ask for a review again.
  if (currentUsesCount == usesCountToShowReview && GPP_Review::Instance) GPP_Review::Instance->TryToLaunchReview();
  // Comes last, so a subclass finds the keys gone and ClaimToday false.
  ResetEvent();
}

// ---- The countdown

void RealTimeBehaviour::ShowCountDown() {
  // Follows needCountDown, so it has to be called after that is set.
  if (сoundownLabel) сoundownLabel->node->SetActive(needCountDown);
}

void RealTimeBehaviour::Update() {
  if (!updateAvailabilityAtRuntime || !needCountDown || isDisabled) return;
  currentDate = currentDate.AddSeconds(Time::Delta());
  // Held at zero once the date has passed, so the label never shows a negative time.
  const auto secondsLeft = static_cast<float>(std::max(0., (nextClaimDate - currentDate).TotalSeconds()));
  const std::string text = localizedText + ": " + economy::RewardedVideoController::SecondsToTime(secondsLeft);
  Write(сoundownLabel, text);
  Write(bigCoundownLabel, text);

  if (!ClaimToday()) {
    if (currentDate >= nextClaimDate) Reset();
  } else if (!isUpdated) {
    isUpdated = true;
    InternetTime::GetInternetTimeSafe(this, {this, &RealTimeBehaviour::OnCountDownTime});
  }
}

void RealTimeBehaviour::OnCountDownTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return ShowOffline(true);
  currentDate = time;
  // The network's time, not the counted one, decides here whether the claim is reset.
  CheckLastTime();
}

}  // namespace Zib
