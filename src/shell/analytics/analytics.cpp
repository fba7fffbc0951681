/*
 * Brings the analytics service up in two steps and then passes events to it. Start asks for a
 * dependency check, whose answer arrives in OnDependenciesChecked; only a good answer leads to
 * collection, the user property, the session timeout and finally OnAnalyticsInit.
 */
#include "shell/analytics/analytics.hpp"

#include "engine/core/log.hpp"
#include "platform/device.hpp"

namespace Zib {

using platform::AnalyticsLog;

void Analytics::Start() {
  if (isDebug) AnalyticsLog::Get().SetVerbose(true);
  if (!isInitialized) AnalyticsLog::Get().CheckDependencies({this, &Analytics::OnDependenciesChecked});
}

void Analytics::OnDependenciesChecked(platform::DependencyStatus status) {
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available || isInitialized) {
    return Log::Error("Could not resolve the analytics dependencies: {}", NameOf(status));
  }

  AnalyticsLog& service = AnalyticsLog::Get();
  DebugLog("Enabling data collection.");
  service.EnableCollection();
  DebugLog("Set user properties.");
  service.SetUserProperty(AnalyticsLog::kSignUpMethodProperty, platform::kPlatformName);
  service.SetSessionTimeout(std::chrono::minutes(30));
  // Set before listeners run, so the service already counts as started while they do their work.
  isInitialized = true;

  // A listener that subscribes after this point has missed the event.
  if (OnAnalyticsInit.IsEmpty()) return;
  DebugLog("OnAnalyticsInit!");
  OnAnalyticsInit();
}

void Analytics::AddLog(const AnalitycsEvent& aEvent) const {
  AnalyticsLog::Get().LogEvent(aEvent.eventName, aEvent.GetParameters());
}

void Analytics::DebugLog(std::string_view s) const {
  if (isDebug) Log::Info("{}", s);
}

}  // namespace Zib
