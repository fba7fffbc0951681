/*
 * Turns events and logged faults into JSON objects and appends them, one to a line, to two files
 * in the data folder. LogEvent and Report each build their own fields and hand them to Write,
 * which adds the time and the user properties as they stand at that moment. Events are dropped
 * until EnableCollection. Faults arrive through Log::OnEntry once StartCrashReports has run, which
 * also gives the fatal-signal handler the path of the crash file.
 */
#include "platform/analytics_log.hpp"

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/core/enum_names.hpp"
#include "engine/core/folders.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "platform/fatal_signals.hpp"
#include "platform/line_file.hpp"
#include "platform/settings.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

int64_t UnixSeconds(WallClock::Instant instant) { return instant.time_since_epoch() / 1s; }

class AnalyticsFiles : public AnalyticsLog {
 public:
  void SetVerbose(bool verbose) override { isVerbose = verbose; }

  void CheckDependencies(Callback<DependencyStatus> done) override {
    using enum DependencyStatus;
    Later([done] { done(Settings::Get().analyticsEnabled ? Available : UnavailableDisabled); });
  }

  void EnableCollection() override { isCollecting = true; }
  void SetUserProperty(const std::string& name, const std::string& value) override { user[name] = value; }
  void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout = timeout; }

  void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
    if (!isCollecting) return;
    const WallClock::Instant now = WallClock::Now();
    // A gap of exactly the timeout stays in the session. With a timeout of 30 s, events at 100,
    // 120 and 160 s get the sessions 100, 100 and 160.
    if (now - lastEvent > sessionTimeout) sessionStart = now;
    lastEvent = now;

    Json line = {{"event", name}};
    for (const EventParameter& parameter : parameters) {
      // An event without parameters gets no "parameters" key, and a repeated name keeps its last
      // value.
      std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    line["session"] = UnixSeconds(sessionStart);
    Write(events, std::move(line));
    OnRecorded(name);
  }

  void StartCrashReports() override {
    Log::OnEntry.Remove(this, &AnalyticsFiles::Report);
    Log::OnEntry.Add(this, &AnalyticsFiles::Report);
    ReportFatalSignals(crashes.Path(), Application::Version());
  }

 private:
  void Report(const LogEntry& entry) {
    // Write logs too, while this handler is running. If other levels passed here, a verbose Write
    // would lead back to itself without end.
    if (entry.level != LogLevel::Fault) return;
    // A fault in an update repeats on every frame, and would push all the others out of the file.
    const WallClock::Instant now = WallClock::Now();
    // The absolute difference lets the same fault through again when the clock has been set back
    // by 10 s or more.
    if (entry.text == lastFault && std::chrono::abs(now - lastFaultTime) < 10s) return;
    lastFault = entry.text;
    lastFaultTime = now;
    Write(crashes, {{"error", entry.text}, {"version", Application::Version()}});
  }

  void Write(const LineFile& file, Json line) {
    line["time"] = fmt::format("{:%FT%T}Z", fmt::gmtime(std::time_t{UnixSeconds(WallClock::Now())}));
    line["user"] = user;
    // The indent of -1 keeps the record on one line. Invalid UTF-8 is replaced because the default
    // handler would throw.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (isVerbose) Log::Info("{}", text);
    if (!file.Append(text) && !std::exchange(hasWarned, true)) Log::Warning("Reports cannot be written");
  }

  LineFile events{Folders::Data() / "analytics.jsonl"};
  LineFile crashes{Folders::Data() / "crashes.jsonl"};
  Json user = Json::object();
  bool isVerbose = false, isCollecting = false, hasWarned = false;
  std::chrono::seconds sessionTimeout{};
  WallClock::Instant sessionStart, lastEvent, lastFaultTime;
  std::string lastFault;
};

}  // namespace

std::string_view NameOf(DependencyStatus status) {
  constexpr auto kNames =
      engine::MakeEnumNames<DependencyStatus>({"Available", "UnavailableDisabled", "UnavailableOther"});
  return kNames[status];
}

std::unique_ptr<AnalyticsLog> AnalyticsLog::MakeLocal() { return std::make_unique<AnalyticsFiles>(); }

}  // namespace platform
