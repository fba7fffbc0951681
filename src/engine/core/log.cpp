/*
 * Prints entries at or above the print level to standard error, then passes each on to the
 * listeners unless they are already being notified.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <exception>

namespace engine {
namespace {

LogLevel printLevel = LogLevel::Info;
bool isNotifying = false;

}  // namespace

Event<const LogEntry&> Log::OnEntry;

void Log::SetPrintLevel(LogLevel level) { printLevel = level; }

void Log::Write(LogLevel level, std::string text) {
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "fault: "};
  if (level >= printLevel) std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());

  // A listener that logs, or throws, must not hear itself.
  if (isNotifying) return;
  isNotifying = true;
  OnEntry({level, std::move(text)});
  // Reached even if a listener throws, since Event::Raise catches that and reports it as a nested,
  // print-only entry.
  isNotifying = false;
}

void ReportCurrentException() noexcept {
  try {
    // Rethrowing recovers the exception's type; with none in flight this would terminate the
    // program.
    throw;
  } catch (const std::exception& error) {
    Log::Fault("{}", error.what());
  } catch (...) {
    Log::Fault("Something that is no exception was thrown");
  }
}

}  // namespace engine
