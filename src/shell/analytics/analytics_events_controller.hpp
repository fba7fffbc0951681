#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "shell/date_time.hpp"

namespace shell {

using namespace engine;

// Counts interstitial requests, videos and days played, and sends an event when a count reaches a milestone.
class AnalyticsEventsController : public Single<AnalyticsEventsController> {
 public:
  std::vector<int> intBannerToEvent, rewardedVideoToEvent, daysToEvent;
  std::string prefTimeKey = "DailyLogin_LastClaimDate";  // holds the start of the next day that counts

  void UpdateIntBannerEvent() { Count("AnalyticsEvent_IntBannerCount", "int", intBannerToEvent); }
  void UpdateRewardedVideoEvent() { Count("AnalyticsEvent_RewardedVideoCount", "rew", rewardedVideoToEvent); }
  void UpdateDaysEvent() { Count("AnalyticsEvent_DaysCount", "day", daysToEvent); }

  void Init();
  void CheckDaysOnStart();
  void CheckLastTime();
  void UpdateLastTime();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Count(const char* key, const char* eventPrefix, const std::vector<int>& milestones) const;
  void OnTimeReceived(bool isConnected, DateTime received);

  bool isInit = false;
  DateTime currentDate;
};

}  // namespace shell
