#pragma once

#include <string>
#include <vector>

#include "economy/daily/daily_reward_item.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "shell/date_time.hpp"

namespace Zib {

class ClaimButton;
class DailyCells;

// The calendar: one reward a day by the network's clock, for as long as no day is missed.
class DailyRewardsController : public Single<DailyRewardsController> {
 public:
  // Whether there is a network time, and that time.
  using DailyRewardEvent = Event<bool, shell::DateTime>;
  static inline DailyRewardEvent OnConnectionUpdateInit;   // after each attempt to open
  static inline DailyRewardEvent OnConnectionUpdatePause;  // after each return from the background

  static constexpr const char* prefKey = "DailyRewardDay";
  static constexpr const char* prefTimeKey = "DailyRewardLastClaimDate";  // holds the next moment, despite its name

  DailyRewardsPeriod rewardsPeriod = DailyRewardsPeriod::Week;
  int updateDayTime = 86401;  // for how many seconds a day's reward waits
  std::vector<DailyRewardSprite> rewardItemSprites;
  bool generateDailyRewards = false;
  DailyRewardGenerator generator;
  std::vector<DailyRewardItem> dailyRewards;
  Handle<Node> dailyRewardContainer;
  Handle<Node> offlineDialog;
  Handle<ClaimButton> claimButton;
  Handle<DailyCells> cells;
  bool useOpenButton = false;
  bool hideOpenButtonIfRewardClaimed = true;
  Handle<Node> openButton;
  int currentRewardDay = 0;  // from 0
  bool debug = false;        // a day lasts `updateDayTimeDebug` seconds
  int updateDayTimeDebug = 30;
  Handle<Label> debugCoundownLabel;
  bool isUpdated = false;  // the new day has been asked about already
  bool needCountDown = false;
  shell::DateTime currentDate;
  shell::DateTime nextClaimDate;
  float timeToCheckInternet = 2;
  bool isDisabled = false;  // the offline notice is up
  int dayToShowReviewDialog = 2;
  Event<int> onClaimed;  // with the day, once it is paid

  void OpenRewardsWindow() { InitRewards(); }
  void InitRewards();
  void CloseRewardsWindow();
  void ClaimCurrentDailyReward();
  void ClaimReward() { ClaimCurrentDailyReward(); }
  // Whether today's cell is claimed.
  bool ClaimToday() const;
  void AdsInit() {}
  void AdsNotInit();

  // A guess by the device's clock, good enough for a mark on a button.
  static bool IsRewardDue();

  void OnCreate() override;
  void Update() override;
  void OnResume() override;

 private:
  void OnOpenTime(bool isNetworkTime, shell::DateTime time);
  void OnClaimTime(bool isNetworkTime, shell::DateTime time);
  void OnNewDayTime(bool isNetworkTime, shell::DateTime time);
  void OnResumeTime(bool isNetworkTime, shell::DateTime time);
  Routine CheckInternetWhenDisabled();
  void DisableAndRetry();
  void ShowOffline(bool isOffline);
  void Init();
  void CheckLastTime();
  void Reset();
  void Save();
  void RefreshDays();
  void RefreshDaysAndCells();
  void UpdateOpenButton();
  int Period() const { return static_cast<int>(rewardsPeriod); }
  double SecondsSinceDue() const { return (currentDate - nextClaimDate).TotalSeconds(); }
};

}  // namespace Zib
