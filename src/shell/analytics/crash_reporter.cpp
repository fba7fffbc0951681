/*
 * Waits for analytics to start, copies its switches, turns crash reports on and, if asked, throws
 * a test error at a fixed interval.
 */
#include "shell/analytics/crash_reporter.hpp"

#include "engine/core/time.hpp"
#include "shell/analytics/analytics.hpp"

namespace Zib {

void CrashReporter::OnEnable() { Analytics::OnAnalyticsInit.Add(this, &CrashReporter::Init); }

void CrashReporter::OnDisable() { Analytics::OnAnalyticsInit.RemoveAll(this); }

void CrashReporter::Init() {
  isThrowTestException = Analytics::Instance->isThrowTestException;
  debug = Analytics::Instance->isDebug;
  DebugLog("Crash reports started!");
  platform::AnalyticsLog::Get().StartCrashReports();
  isInit = true;
  // Starting full makes the first test error come on the next Update, not a minute later.
  currentTimer = delayBetweenExceptions;
}

void CrashReporter::Update() {
  if (!isInit || !isThrowTestException) return;
  if (currentTimer < delayBetweenExceptions) {
    currentTimer += Time::UnscaledDelta();
    return;
  }
  // Must precede the throw, or every later frame would throw again.
  currentTimer = 0;
  DebugLog("ThrowTestException!");
  throw std::runtime_error("Test exception please ignore!");
}

}  // namespace Zib
