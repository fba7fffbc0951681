#pragma once

#include <string>
#include <vector>

namespace shell {

struct AnalyticsEventer_Parameter {
  std::string parameterName, parameterValue;

  std::string ToString() const { return "Name = " + parameterName + "    ,    Value = " + parameterValue; }
};

struct AnalyticsEventer {
  // Does nothing where there is no analytics service.
  static void AddLog(const std::string& eventName, const std::vector<AnalyticsEventer_Parameter>& eventParameters = {});
  // Sends three sample events.
  static void Examples();
};

}  // namespace shell
