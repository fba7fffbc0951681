#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/event.hpp"

namespace engine {

enum class LogLevel {
  Info,
  Warning,
  Error,  // a failure that the game expects and survives: a bad link, no network
  Fault,  // a bug: an exception, a missing asset or phrase. It fails a scripted run.
};

struct LogEntry {
  LogLevel level;
  std::string text;
};

// Lines go to standard error and to the listeners. Main thread only; a worker uses Application::Post.
// Texts are fmt formats, so a text from elsewhere is logged as ("{}", text).
namespace Log {

void Write(LogLevel level, std::string text);

// Entries below `level` still reach the listeners, but are not printed.
void SetPrintLevel(LogLevel level);

extern Event<const LogEntry&> OnEntry;

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace engine
