/*
 * Converts between tick counts, calendar dates, the device's zone and a packed 64-bit form. The
 * arithmetic runs on ticks since 0001-01-01, and kUnixEpoch shifts them to and from the system
 * clock's 1970. Zone changes go through OffsetAt, which wants UTC ticks.
 */
#include "shell/date_time.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/wall_clock.hpp"

namespace shell {

using namespace engine;

namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksPerMicrosecond = 10;
constexpr int64_t kUnixEpoch = 719'162 * kTicksPerDay;
constexpr int64_t kYear10000 = 3'652'059 * kTicksPerDay;

constexpr int64_t kUtcBit = int64_t{1} << 62;
constexpr int64_t kLocalBit = std::numeric_limits<int64_t>::min();
constexpr int64_t kTicksMask = kUtcBit - 1;

int64_t OffsetAt(int64_t utcTicks) {
  const WallClock::Instant instant(chrono::microseconds((utcTicks - kUnixEpoch) / kTicksPerMicrosecond));
  return WallClock::UtcOffset(instant).count() * TimeSpan::kTicksPerSecond;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {std::llround(seconds * kTicksPerSecond)}; }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind(kind) {
  // A day past the month's end runs on into the next month: 31 April becomes 1 May.
  const chrono::sys_days date = chrono::year(year) / month / day;
  ticks = kUnixEpoch + date.time_since_epoch().count() * kTicksPerDay +
          ((hour * 60 + minute) * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return FromInstant(WallClock::Now()); }

DateTime DateTime::FromInstant(WallClock::Instant instant) {
  return DateTime(kUnixEpoch + instant.time_since_epoch().count() * kTicksPerMicrosecond, Kind::Utc);
}

chrono::year_month_day DateTime::Calendar() const {
  // The time of day is taken off first, so the division is exact and a date before 1970 is not
  // rounded up to the next day.
  return chrono::sys_days(chrono::days((Date().ticks - kUnixEpoch) / kTicksPerDay));
}

int DateTime::Year() const { return static_cast<int>(Calendar().year()); }
int DateTime::Month() const { return static_cast<unsigned>(Calendar().month()); }
int DateTime::Day() const { return static_cast<unsigned>(Calendar().day()); }

// From 23:59:59.5 this gives 00:00:00.5 on the next day.
DateTime DateTime::NextMidnight() const { return Date() + TimeSpan{kTicksPerDay + ticks % TimeSpan::kTicksPerSecond}; }

// An Unspecified date is taken as UTC here, but as local in ToUniversalTime.
DateTime DateTime::ToLocalTime() const {
  return kind == Kind::Local ? *this : DateTime(ticks + OffsetAt(ticks), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  // The offset belongs to the instant that is being sought; a first guess lands on the right side of a clock change.
  return kind == Kind::Utc ? *this : DateTime(ticks - OffsetAt(ticks - OffsetAt(ticks)), Kind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  for (const auto& [mark, value] : fields) {
    // The digits put in can't match a mark, so the search ends. Values are padded to the mark's
    // width: month 7 gives "07".
    for (size_t at; (at = text.find(mark)) != std::string::npos;) {
      text.replace(at, mark.size(), fmt::format("{:0{}}", value, mark.size()));
    }
  }
  return text;
}

int64_t DateTime::ToBinary() const {
  // The mask keeps the low 62 bits, so negative UTC ticks wrap to just under bit 62; FromBinary
  // undoes that.
  if (kind == Kind::Local) return (ToUniversalTime().ticks & kTicksMask) | kLocalBit;
  return kind == Kind::Utc ? ticks | kUtcBit : ticks;
}

std::optional<DateTime> DateTime::FromBinary(int64_t binary) {
  DateTime date(binary & kTicksMask, binary & kUtcBit ? Kind::Utc : Kind::Unspecified);
  if (binary & kLocalBit) {
    // Just after 0001-01-01 in a zone ahead of UTC the ticks are negative, and were stored wrapped.
    if (date.ticks > kUtcBit - kTicksPerDay) date.ticks -= kUtcBit;
    date = date.ToLocalTime();
  }
  // Checked after the zone change, which can itself push a date out of the years 1 to 9999.
  if (date.ticks < 0 || date.ticks >= kYear10000) return std::nullopt;
  return date;
}

std::optional<DateTime> DateTime::Decode(std::string_view text) {
  const auto binary = ParseInt64(text);
  return binary ? FromBinary(*binary) : std::nullopt;
}

}  // namespace shell
