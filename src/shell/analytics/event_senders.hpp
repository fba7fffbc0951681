#pragma once

#include "engine/scene/component.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace shell {

using namespace engine;

// Sends an event when its node is clicked.
class Analytics_OnClickSendEvent : public Component, public PointerHandler {
 public:
  std::string eventName;
  std::vector<AnalyticsEventer_Parameter> parameters;

  void LogEvent() { AnalyticsEventer::AddLog(eventName, parameters); }
  void OnClick() override { LogEvent(); }
};

// Sends an event when it is created, once in the life of an installation.
class EventOnAwake : public Component {
 public:
  std::string eventName;
  std::vector<AnalyticsEventer_Parameter> parameters;
  bool oneshotEvent = false;  // off: it sends nothing
  std::string prefixKey;

  void LogEvent() {
    if (!oneshotEvent || Store::Has(prefixKey + eventName)) return;
    AnalyticsEventer::AddLog(eventName, parameters);
    Store::SetInt(prefixKey + eventName, 1);
  }
  void OnCreate() override { LogEvent(); }
};

}  // namespace shell
