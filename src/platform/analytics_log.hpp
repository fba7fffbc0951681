#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/service.hpp"

namespace platform {

struct EventParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
std::string_view NameOf(DependencyStatus status);

// The analytics and crash-report service. The desktop's writes JSON lines to "analytics.jsonl" and "crashes.jsonl" in
// the data folder; nothing leaves the machine.
class AnalyticsLog : public Service<AnalyticsLog> {
 public:
  static constexpr const char* kSignUpMethodProperty = "sign_up_method";

  static std::unique_ptr<AnalyticsLog> MakeLocal();

  // The name of each event that was recorded.
  static inline Event<const std::string&> OnRecorded;

  virtual void SetVerbose(bool isVerbose) = 0;
  virtual void CheckDependencies(Callback<DependencyStatus> done) = 0;
  // Until then, events are dropped.
  virtual void EnableCollection() = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  // A longer pause between two events begins a new session.
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;

  // From here on, every fault that the game logs is reported, and so is a crash.
  virtual void StartCrashReports() = 0;
};

}  // namespace platform
