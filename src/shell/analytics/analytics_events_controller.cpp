/*
 * Keeps running counts in the store and sends an event when one hits a milestone. Analytics
 * starting leads to a request for internet time, and the answer decides whether a new day is
 * counted.
 */
#include "shell/analytics/analytics_events_controller.hpp"

#include <algorithm>

#include "engine/store/store.hpp"
#include "shell/analytics/analytics.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/internet_time.hpp"
#include "shell/stored.hpp"

namespace shell {

namespace {
constexpr double kLeastClockGap = 3;  // milliseconds
}

void AnalyticsEventsController::OnEnable() { Analytics::OnAnalyticsInit.Add(this, &AnalyticsEventsController::Init); }

void AnalyticsEventsController::OnDisable() { Analytics::OnAnalyticsInit.RemoveAll(this); }

void AnalyticsEventsController::Count(const char* key, const char* eventPrefix,
                                      const std::vector<int>& milestones) const {
  const int count = SaturatingAdd(Store::GetInt(key), 1);
  Store::SetInt(key, count);
  // The count is stored even before analytics is ready, but a milestone reached then is not sent
  // later. With milestones 1 and 5, the fifth interstitial sends "int5" and the sixth sends
  // nothing.
  if (isInit && std::ranges::count(milestones, count) > 0)
    AnalyticsEventer::AddLog(eventPrefix + std::to_string(count));
}

void AnalyticsEventsController::Init() {
  isInit = true;
  CheckDaysOnStart();
}

void AnalyticsEventsController::CheckDaysOnStart() {
  InternetTime::GetInternetTimeSafe(this, {this, &AnalyticsEventsController::OnTimeReceived});
}

void AnalyticsEventsController::OnTimeReceived(bool, DateTime received) {
  // Only the times of day are compared, not the dates. An answer within 3 ms of the device clock
  // is dropped and no day is counted.
  if (std::abs((DateTime::Now().TimeOfDay() - received.TimeOfDay()).TotalMilliseconds()) < kLeastClockGap) return;
  currentDate = received;
  CheckLastTime();
}

void AnalyticsEventsController::CheckLastTime() {
  const auto nextClaimDate = StoredDate(prefTimeKey);
  // A day counted at 15:00 on the 4th stores midnight of the 5th: 23:00 on the 4th returns here,
  // 00:00 on the 5th counts. With no stored date the day counts at once.
  if (nextClaimDate && currentDate < *nextClaimDate) return;
  UpdateDaysEvent();
  UpdateLastTime();
}

void AnalyticsEventsController::UpdateLastTime() { StoreDate(prefTimeKey, currentDate.NextMidnight()); }

}  // namespace shell
