/*
 * Catches the signals in `watched`, appends a JSON line that names the signal, and then leaves the
 * process to the action that was in force before. ReportFatalSignals puts the path and the version
 * into globals and installs the handler, which finds both ready when a signal comes.
 */
#include "platform/fatal_signals.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

namespace platform {
namespace {

struct Watched {
  int number;
  const char* name;
  struct sigaction previous {};
};

Watched watched[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};
// Both are set before the handlers are installed, since a signal may come right after. A path that
// is not empty also marks the handlers as installed.
std::string reportFile, gameVersion;

// The heap may be what broke, so this neither allocates nor locks.
void WriteReport(const char* signalName) {
  using namespace std::chrono;
  const auto now = floor<seconds>(system_clock::now());
  const year_month_day date(floor<days>(now));
  const hh_mm_ss time(now - floor<days>(now));
  char line[256];
  const char* end =
      fmt::format_to_n(
          line, sizeof line,
          "{{\"error\":\"Fatal signal {}\",\"version\":\"{}\",\"time\":\"{}-{:02}-{:02}T{:02}:{:02}:{:02}Z\"}}\n",
          signalName, gameVersion, int(date.year()), unsigned(date.month()), unsigned(date.day()), time.hours().count(),
          time.minutes().count(), time.seconds().count())
          .out;
  const int file = open(reportFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (file < 0) return;
  [[maybe_unused]] const ssize_t written = write(file, line, end - line);
  close(file);
}

void OnFatalSignal(int number, siginfo_t* info, void*) {
  for (const Watched& each : watched) {
    if (each.number != number) continue;
    // With the earlier action back in place, the signal ends the process as before when it comes
    // again. One sent by kill or raise has an si_code of 0 or less and would not repeat by itself,
    // so it is raised below.
    sigaction(number, &each.previous, nullptr);
    WriteReport(each.name);
  }
  // A fault of the processor's comes again by itself, with its address intact for a debugger.
  if (info->si_code <= 0) raise(number);
}

}  // namespace

void ReportFatalSignals(const std::filesystem::path& file, std::string_view version) {
  const bool isWatching = !reportFile.empty();
  reportFile = file;
  gameVersion = version;
  // A second call changes only the file and the version. Installing again would save OnFatalSignal
  // as its own `previous`, and the original action would be lost.
  if (isWatching) return;

  struct sigaction action {};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (Watched& each : watched) sigaction(each.number, &action, &each.previous);
}

}  // namespace platform
