#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/wall_clock.hpp"

namespace shell {

// A length of time in ticks of 100 ns; it may be negative.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  std::int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

  double TotalMilliseconds() const { return TotalSeconds() * 1000; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86'400; }

  // The parts of "2 d 03:04:05", each with the span's sign.
  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

// What a clock on the wall reads, in ticks since 0001-01-01. Comparing and subtracting look at
// the reading alone, never at the kind.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };

  DateTime() = default;
  explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified) : ticks(ticks), kind(kind) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);

  static DateTime Now();  // local
  static DateTime UtcNow();
  static DateTime Today() { return Now().Date(); }
  static DateTime FromInstant(engine::WallClock::Instant instant);  // UTC

  std::int64_t Ticks() const { return ticks; }
  Kind GetKind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  // The start of the next day. The part of a second is carried along.
  DateTime NextMidnight() const;
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Replaces yyyy, MM, dd, HH, mm and ss in the pattern, as in "yyyy-MM-dd-HHmmss".
  std::string ToString(std::string_view pattern) const;

  // The stored form: ticks in bits 0 to 61, bit 62 for UTC, bit 63 for a local date, whose ticks
  // are then those of the same instant in UTC.
  std::int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  // The stored form as decimal text. A text that is no date gives nothing.
  std::string Encode() const { return std::to_string(ToBinary()); }
  static std::optional<DateTime> Decode(std::string_view text);

  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  std::chrono::year_month_day Calendar() const;

  std::int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
};

}  // namespace shell
