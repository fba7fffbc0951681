/*
 * Checks how dates are stored and read back, and what becomes of damaged values.
 * WallClock::Simulate sets both the instant and the zone, so the results do not depend on the
 * machine.
 */
#include "shell/stored.hpp"

#include "engine/store/store.hpp"
#include "support/engine_test.hpp"

namespace shell {

namespace {

using namespace engine;
using namespace std::chrono;
using DateTest = EngineTest;

TEST_F(DateTest, ALocalDateIsStoredAsItsInstantAndReadInTheZoneOfTheDay) {
  WallClock::Simulate(sys_days(2000y / January / 1), 3h);
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd-HHmmss"), "2000-01-01-030000");
  // 730,119 days of 864e9 ticks, less 2^63.
  EXPECT_EQ(DateTime::Now().Encode(), "-8592549220854775808");
  // The same ticks plus 2^62, which marks the date as UTC.
  EXPECT_EQ(DateTime::UtcNow().Encode(), "5242508834427387904");

  // Five ticks after the earliest date, less the zone's 3 hours, is an instant before tick 0, and
  // it must still survive the round trip.
  const DateTime earliest(5, DateTime::Kind::Local);
  EXPECT_EQ(DateTime::FromBinary(earliest.ToBinary()), earliest);

  WallClock::Simulate(sys_days(2020y / January / 1), -5h);
  // The instant is midnight UTC, read five hours behind; the UTC date keeps its own reading.
  EXPECT_EQ(DateTime::Decode("-8592549220854775808"), DateTime(1999, 12, 31, 19));
  EXPECT_EQ(DateTime::Decode("5242508834427387904"), DateTime(2000, 1, 1));
}

TEST_F(DateTest, NextMidnightCarriesThePartOfASecond) {
  EXPECT_EQ(DateTime(2024, 2, 28, 23, 59, 59).AddSeconds(0.25).NextMidnight(), DateTime(2024, 2, 29).AddSeconds(0.25));
  EXPECT_EQ(DateTime(2024, 12, 31).NextMidnight(), DateTime(2025, 1, 1));
}

TEST_F(DateTest, DamagedStoredValuesCountAsAbsent) {
  // The last two fit into 64 bits, but their ticks lie beyond the year 9999.
  for (const char* text : {"", "soon", "1.5", "99999999999999999999", "9223372036854775807", "4000000000000000000"}) {
    Store::SetString("date", text);
    EXPECT_FALSE(StoredDate("date")) << text;
  }
  for (const auto& [stored, read] : {std::pair{-1, 1}, {0, 0}, {2, 2}, {3, 1}}) {
    Store::SetInt("index", stored);
    EXPECT_EQ(StoredIndex("index", 3, 1), read);
  }
}

}  // namespace

}  // namespace shell
