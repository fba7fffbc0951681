/*
 * Runs the calendar by network time. Opening it shows the offline notice and asks for the time;
 * the answer loads the stored run, turns the day if it is due and draws the cells. A claim pays,
 * stores the next due date and starts a countdown, in which Update moves currentDate on and asks
 * the network again once that date has come. The store holds the day, the due date and a flag for
 * each claimed day, and RefreshDays copies those flags into dailyRewards, where ClaimToday reads
 * them.
 */
#include "economy/daily/daily_rewards_controller.hpp"

#include <algorithm>

#include "economy/daily/claim_button.hpp"
#include "economy/daily/daily_cells.hpp"
#include "economy/daily/daily_reward_claim_controller.hpp"
#include "economy/optional_parts.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/internet_time.hpp"
#include "shell/review/gpp_review.hpp"
#include "shell/stored.hpp"

namespace Zib {

using economy::Show;

namespace {

constexpr std::string_view kRetry = "CheckInternetWhenDisabled";

std::string ClaimedKey(int day) { return fmt::format("{}_{}", DailyRewardsController::prefKey, day); }

}  // namespace

void DailyRewardsController::OnCreate() {
  if (!debug && debugCoundownLabel) debugCoundownLabel->node->SetActive(false);
}

bool DailyRewardsController::IsRewardDue() {
  // With no stored date there is nothing to wait for, so a reward counts as due.
  const std::optional<DateTime> due = StoredDate(prefTimeKey);
  return !due || DateTime::Now() >= *due;
}

// ---- The window

void DailyRewardsController::InitRewards() {
  // A waiting retry would open the window a second time.
  StopRoutine(kRetry);
  ShowOffline(true);
  claimButton->DisableButton();
  // Holds the clock in Update until the answer comes.
  isDisabled = true;
  InternetTime::GetInternetTimeSafe(this, {this, &DailyRewardsController::OnOpenTime});
}

void DailyRewardsController::OnOpenTime(bool isNetworkTime, DateTime time) {
  if (isNetworkTime) {
    currentDate = time;
    Init();
    ShowOffline(false);
    isDisabled = false;
  } else {
    DisableAndRetry();
  }
  // Listeners are told of a failure too, and then get the last known date. On success the run is
  // loaded before they hear of it.
  OnConnectionUpdateInit(isNetworkTime, currentDate);
}

void DailyRewardsController::CloseRewardsWindow() {
  Show(dailyRewardContainer, false);
  Show(offlineDialog, false);
}

void DailyRewardsController::AdsNotInit() { Show(dailyRewardContainer, false); }

void DailyRewardsController::ShowOffline(bool isOffline) {
  Show(dailyRewardContainer, !isOffline);
  Show(offlineDialog, isOffline);
}

void DailyRewardsController::DisableAndRetry() {
  ShowOffline(true);
  isDisabled = true;
  // A retry that is already waiting is left alone, so repeated failures do not put it off.
  if (!IsRoutineRunning(kRetry)) StartRoutine(CheckInternetWhenDisabled(), kRetry);
}

// A loaded video is the sign that the network is back.
Routine DailyRewardsController::CheckInternetWhenDisabled() {
  do {
    Log::Info("DRC Try Check Internet!");
    co_await Seconds(timeToCheckInternet);
  } while (!AdsManager::IsRewardedAvailable());
  InitRewards();
}

void DailyRewardsController::OnResume() {
  InternetTime::GetInternetTimeSafe(this, {this, &DailyRewardsController::OnResumeTime});
}

void DailyRewardsController::OnResumeTime(bool isNetworkTime, DateTime time) {
  if (isNetworkTime) {
    // Only the clock is set here. Whether the day has turned is left to the next Update.
    currentDate = time;
    isDisabled = false;
  } else {
    DisableAndRetry();
  }
  OnConnectionUpdatePause(!isDisabled, currentDate);
}

void DailyRewardsController::UpdateOpenButton() {
  // This only hides the button and never shows it. It reads ClaimToday, so the claimed flags must
  // be up to date before the call.
  if (!useOpenButton || (hideOpenButtonIfRewardClaimed && ClaimToday() && !debug)) Show(openButton, false);
}

// ---- The run of days

void DailyRewardsController::Init() {
  // A generated list starts with no day claimed; RefreshDays below restores the flags from the
  // store.
  if (generateDailyRewards) dailyRewards = generator.Generate(Period());
  currentRewardDay = Store::GetInt(prefKey);
  // A claimed day with no date to wait for would never end.
  const bool isStuck = Store::Has(ClaimedKey(currentRewardDay)) && !Store::Has(prefTimeKey);
  // The day must lie from 0 to Period() - 1, which is 0 to 6 for a week.
  if (currentRewardDay < 0 || currentRewardDay >= Period() || isStuck) Reset();
  CheckLastTime();
  RefreshDays();
  cells->Build(dailyRewards, currentRewardDay);
  UpdateOpenButton();
}

// Sets the day by how late it is. Before the due date the button stays grey; within updateDayTime
// seconds after it the next day opens; later than that, or after the last day, the run starts
// again. With 86401 and a claim on Monday, the date is Tuesday 00:00, and the next reward waits
// all Tuesday and through the first second of Wednesday.
void DailyRewardsController::CheckLastTime() {
  needCountDown = Store::Has(prefTimeKey);
  if (!needCountDown) return;
  // A date that cannot be read lies in the far past, and so ends the run.
  nextClaimDate = StoredDate(prefTimeKey).value_or(DateTime());
  const double late = SecondsSinceDue();
  // A due date that has passed is dealt with right here, so Update need not ask about it again.
  isUpdated = late >= 0;
  if (late < 0) {
    claimButton->DisableButton();
  } else if (late < updateDayTime && currentRewardDay < Period() - 1) {
    ++currentRewardDay;  // stored only when it is claimed
    claimButton->EnableButton();
  } else {
    Reset();
  }
}

void DailyRewardsController::Reset() {
  needCountDown = false;
  Store::Delete(prefKey);
  Store::Delete(prefTimeKey);
  for (int day = 0; day < Period(); ++day) Store::Delete(ClaimedKey(day));
  // Must precede the refresh, which makes day 0 the active one and so enables the button.
  currentRewardDay = 0;
  RefreshDaysAndCells();
}

void DailyRewardsController::RefreshDays() {
  if (dailyRewards.empty()) Log::Error("Daily Rewards List is Empty!!!");
  for (int day = 0; day < std::ssize(dailyRewards); ++day) {
    DailyRewardItem& item = dailyRewards[day];
    const auto icons = std::ranges::find(rewardItemSprites, item.rewardType, &DailyRewardSprite::type);
    // A type with no sprites gets an empty list, and its cell then keeps its picture.
    item.rewardIcon = icons != rewardItemSprites.end() ? icons->activeIcons : std::vector<SpritePtr>();
    item.rewardClaimed = Store::GetInt(ClaimedKey(day)) == 1;
    item.rewardActive = day == currentRewardDay && !item.rewardClaimed;
    // Nothing here greys the button; that is left to the callers.
    if (item.rewardActive) claimButton->EnableButton();
  }
}

void DailyRewardsController::RefreshDaysAndCells() {
  RefreshDays();
  cells->Refresh(dailyRewards, currentRewardDay);
}

void DailyRewardsController::Update() {
  if (isDisabled || !needCountDown) return;
  // Between network answers the clock runs on frame time, so the device's date has no say in it.
  currentDate = currentDate.AddSeconds(Time::Delta());
  const double late = SecondsSinceDue();
  if (debug) economy::Write(debugCoundownLabel, static_cast<int>(late));
  // A countdown with today unclaimed means that the day has opened and is waiting. When its time
  // is up, the run is lost.
  if (!ClaimToday()) {
    if (late >= updateDayTime) Reset();
  } else if (late >= 0 && !isUpdated) {
    // Set before the request, so that the frames until the answer do not send more.
    isUpdated = true;
    InternetTime::GetInternetTimeSafe(this, {this, &DailyRewardsController::OnNewDayTime});
  }
}

void DailyRewardsController::OnNewDayTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return DisableAndRetry();
  if (!ClaimToday()) return;  // opened again meanwhile, which has turned the day
  currentDate = time;
  CheckLastTime();
  RefreshDaysAndCells();
}

// ---- The claim

bool DailyRewardsController::ClaimToday() const {
  // A day beyond the end of the list, as when the list is empty, counts as not claimed.
  return currentRewardDay < std::ssize(dailyRewards) && dailyRewards[currentRewardDay].rewardClaimed;
}

void DailyRewardsController::ClaimCurrentDailyReward() {
  InternetTime::GetInternetTimeSafe(this, {this, &DailyRewardsController::OnClaimTime});
}

void DailyRewardsController::OnClaimTime(bool isNetworkTime, DateTime time) {
  if (!isNetworkTime) return ShowOffline(true);
  if (ClaimToday()) return;  // an earlier request was answered first
  currentDate = time;
  // Lets Update ask once more when the next date comes.
  isUpdated = false;
  DailyRewardItem& today = dailyRewards.at(currentRewardDay);
  // ClaimToday turns true here, before the payment, so a second answer for the same day cannot pay
  // again.
  today.rewardClaimed = true;
  DailyRewardClaimController::Claim(today);
  AnalyticsEventer::AddLog(fmt::format("Take_Day{}", currentRewardDay));
  if (currentRewardDay == dayToShowReviewDialog && GPP_Review::Instance) GPP_Review::Instance->TryToLaunchReview();
  UpdateOpenButton();
  // Must come before RefreshDaysAndCells, which reads the flags back from the store. Without the
  // stored flag the day would turn active again and the button would be enabled.
  Save();
  claimButton->DisableButton();
  RefreshDaysAndCells();
  onClaimed(currentRewardDay);
}

void DailyRewardsController::Save() {
  // The wait lasts until midnight, not for a full day: a claim at 23:50 is followed by the next
  // reward ten minutes later.
  nextClaimDate = debug ? currentDate.AddSeconds(updateDayTimeDebug) : currentDate.NextMidnight();
  needCountDown = true;
  StoreDate(prefTimeKey, nextClaimDate);
  Store::SetInt(prefKey, currentRewardDay);
  Store::SetInt(ClaimedKey(currentRewardDay), 1);
  Store::Flush();
}

}  // namespace Zib
