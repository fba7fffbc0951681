/*
 * Turns a name and text pairs into one platform event, hands it to the Analytics instance and
 * echoes the same content to its debug log.
 */
#include "shell/analytics/analytics_eventer.hpp"

#include "shell/analytics/analytics.hpp"

namespace shell {

void AnalyticsEventer::AddLog(const std::string& eventName,
                              const std::vector<AnalyticsEventer_Parameter>& eventParameters) {
  const auto analytics = Analytics::Instance;
  if (!analytics) return;

  AnalitycsEvent event(eventName);
  // Built on every call, though DebugLog writes it only while isDebug is on. One parameter gives
  // two lines: the event name, then the pair.
  std::string echo = "EventName = " + eventName;
  for (const auto& parameter : eventParameters) {
    event.AddParameter(platform::EventParameter{parameter.parameterName, parameter.parameterValue});
    echo += "\n" + parameter.ToString();
  }
  analytics->AddLog(event);
  analytics->DebugLog(echo);
}

void AnalyticsEventer::Examples() {
  AddLog("eventName1");
  AddLog("eventName2", {{"Name1", "Value1"}, {"Name2", "Value2"}});
  AddLog("eventName3", {{"Name3", "Value3"}, {"Name4", "Value4"}, {"Name5", "Value5"}});
}

}  // namespace shell
