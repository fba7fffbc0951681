#pragma once

#include "shell/analytics/analitycs_event.hpp"
#include "shell/bases/persistent.hpp"

namespace Zib {

using namespace shell;

// Starts the analytics service, and sends it every event. The game's own door is AnalyticsEventer::AddLog.
class Analytics : public Persistent<Analytics> {
 public:
  using AnalyticsInitEvent = Event<>;
  // Once, and never if the service cannot start.
  static inline AnalyticsInitEvent OnAnalyticsInit;

  bool isDebug = false;
  bool isThrowTestException = false;
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

  void AddLog(const AnalitycsEvent& aEvent) const;
  void DebugLog(std::string_view s) const;

  void Start() override;

 private:
  void OnDependenciesChecked(platform::DependencyStatus status);

  bool isInitialized = false;
};

}  // namespace Zib

namespace shell {
using Zib::Analytics;
}  // namespace shell
