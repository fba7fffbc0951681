// The prize wheel's arithmetic: the weighted draw, the daily free spin at 08:00 local time, the rewarded spin's rest,
// and their timers. Dates are 100-nanosecond ticks since 0001-01-01, as the player's record stores them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "minigames/match3/engine/item_id.hpp"
#include "minigames/match3/engine/profile.hpp"

namespace match3 {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 3'600 * kTicksPerSecond;
// 1970-01-01 in ticks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct SpinReward {
  enum class Type { Regular, Rare, Unique };
  ItemID item = ItemID::glove;
  Type type = Type::Regular;
  int count = 1;
  float weight = 1;
  std::string icon;
};

inline constexpr int kWheelItems = 12;

// Walks the rewards in order, taking each weight off `r` (from 0 to the sum of the weights): the first to bring it
// to 0 or below wins. None when the table is exhausted first.
std::optional<int> DrawReward(std::span<const SpinReward> rewards, float r);
float TotalWeight(std::span<const SpinReward> rewards);
// How many icons fly to the items when a prize of `count` is won.
int FlyingIcons(int count);
// Where the wheel stops for segment `index`, `u` from -0.5 to 0.5 across the segment, in degrees.
float StopAngle(int index, float u);

// The next free spin after local time `t`: 08:00 of its day, or of the first day after when that has passed.
int64_t NextFreeSpin(int64_t localTicks);

// The daily spin's two steps, on the player's record (`dailySpinTime` local, `dailySpinZone`).
// When its task starts: the zone is recorded, or the stored time moved by a change of zone; a missing time is set.
// True when the record changed.
bool StartDailySpin(User& user, int64_t nowLocal, int64_t zone);
// Grants the spin once its time has come (one spin however many days were missed) and sets the next time. True when
// it granted one.
bool UpdateDailySpin(User& user, int64_t nowLocal, int64_t zone, std::span<const InitialItem> firstStart = {});

inline constexpr int64_t kRewardedSpinRest = 4 * kTicksPerHour;
// Ends a rest that is over; true when it did.
bool UpdateRewardedSpin(User& user, int64_t nowUtc);

// "hh:mm:ss" until `until`, or "..." when either is not known.
std::string SpinTimer(std::optional<int64_t> now, std::optional<int64_t> until);

}  // namespace match3
