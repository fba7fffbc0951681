#pragma once

#include <string>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"
#include "shell/date_time.hpp"

namespace Zib {

// Something that may be claimed once a day by the network's clock. A subclass pays in RewardEvent, brings its
// control back in ResetEvent, and calls InitRewardsLocal when it is enabled.
class RealTimeBehaviour : public Component {
 public:
  bool syncInitWithDailyRewards = false;  // takes the calendar's clock instead of asking for its own
  int index = 0;                          // ends its keys
  bool customTime = false;                // waits `updateDayTimeCustom` seconds rather than until midnight
  int updateDayTimeCustom = 30;
  Handle<Node> mainContainer;
  Handle<Node> offlineDialog;
  Handle<Node> claimButton;
  Handle<Label> сoundownLabel;  // its first letter is Cyrillic
  Handle<Label> bigCoundownLabel;
  AudioClipPtr getRewardSound;
  bool updateAvailabilityAtRuntime = false;
  bool isUpdated = false;  // the countdown has asked for the time already
  bool needCountDown = false;
  shell::DateTime currentDate;
  shell::DateTime nextClaimDate;
  std::string prefClaimKey = "RealTimeClaim_";
  std::string prefTimeKey = "RealTimeLastClaimDate_";  // holds the next moment, despite its name
  std::string localizedText = "Time to free roll";
  float timeToCheckInternet = 2;
  bool isDisabled = false;     // the offline notice is up
  bool isInitialized = false;  // a network time was once accepted
  int usesCountToShowReview = 2;
  std::string usesCountToReviewPrefKey = "RTBUsesCountToReview";

  virtual void ResetEvent();
  virtual void RewardEvent();

  void Claim();
  // Whether a claim is waiting for its reset.
  bool ClaimToday() const;

  // The arguments count only when it follows the calendar.
  void InitRewards(bool isConnected, shell::DateTime time);
  void InitRewardsLocal();
  void OnConnectionUpdateInit(bool isConnected, shell::DateTime time) { InitRewards(isConnected, time); }
  void OnConnectionUpdatePause(bool isConnected, shell::DateTime time) { InitRewards(isConnected, time); }
  void PauseCheckConnection(bool isConnected, shell::DateTime time);
  void PauseCheckConnectionLocal() { PauseCheckConnection(true, currentDate); }

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnResume() override { PauseCheckConnectionLocal(); }

 private:
  void OnStartTime(bool isNetworkTime, shell::DateTime time);
  void OnClaimTime(bool isNetworkTime, shell::DateTime time);
  void OnCountDownTime(bool isNetworkTime, shell::DateTime time);
  void OnResumeTime(bool isNetworkTime, shell::DateTime time);
  Routine CheckInternetWhenDisabled();
  void DisableAndRetry();
  void SetDisabled(bool isOffline);
  void ShowOffline(bool isOffline);
  void CheckLastTime();
  void Reset();
  void Save();
  void ShowCountDown();
  std::string ClaimKey() const { return prefClaimKey + std::to_string(index); }
  std::string TimeKey() const { return prefTimeKey + std::to_string(index); }
};

}  // namespace Zib
