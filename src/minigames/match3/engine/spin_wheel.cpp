/*
 * Plain functions over their arguments and the player's record, with no state of their own.
 * StartDailySpin must run first, since UpdateDailySpin does nothing until the record holds a time;
 * it then grants spins and uses NextFreeSpin for the next one. Daily times are local ticks, while
 * the rewarded spin's are UTC.
 */
#include "minigames/match3/engine/spin_wheel.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "minigames/match3/core/urandom.hpp"

namespace match3 {

float TotalWeight(std::span<const SpinReward> rewards) {
  float total = 0;
  for (const SpinReward& reward : rewards) total += reward.weight;
  return total;
}

std::optional<int> DrawReward(std::span<const SpinReward> rewards, float r) {
  const std::optional<size_t> picked = PickByWeight(
      rewards, [](const SpinReward& reward) { return reward.weight; }, r);
  return picked ? std::optional<int>(static_cast<int>(*picked)) : std::nullopt;
}

int FlyingIcons(int count) { return count > 100 ? 10 : count > 5 ? 5 : count; }

// Each of the 12 segments spans 30 degrees. Index 1 with `u` 0 gives -750: two whole turns back
// and 30 degrees more.
float StopAngle(int index, float u) { return 360.f - index * 30.f - 1080.f + u * 30.f; }

int64_t NextFreeSpin(int64_t localTicks) {
  const int64_t day = localTicks - localTicks % kTicksPerDay;
  int64_t next = day + 8 * kTicksPerHour;
  while (next < localTicks) next += kTicksPerDay;
  return next;
}

bool StartDailySpin(User& user, int64_t nowLocal, int64_t zone) {
  bool changed = false;
  if (!user.dailySpinZone) {
    user.dailySpinZone = zone;
    changed = true;
  } else if (*user.dailySpinZone != zone) {
    // Keeps the same instant on the new clock: with a zone two hours greater, 08:00 becomes 10:00.
    if (user.dailySpinTime) *user.dailySpinTime += zone - *user.dailySpinZone;
    user.dailySpinZone = zone;
    changed = true;
  }
  if (!user.dailySpinTime) {
    user.dailySpinTime = NextFreeSpin(nowLocal);
    changed = true;
  }
  return changed;
}

bool UpdateDailySpin(User& user, int64_t nowLocal, int64_t zone, std::span<const InitialItem> firstStart) {
  if (!user.dailySpinTime || *user.dailySpinTime > nowLocal) return false;
  const int64_t previous = *user.dailySpinTime;
  user.SetCount(ItemID::spin, user.Count(ItemID::spin, firstStart) + 1);
  user.dailySpinZone = zone;
  int64_t next = NextFreeSpin(nowLocal);
  // Keeps spins at least half a day apart. Claimed at exactly 08:00, NextFreeSpin returns that
  // same 08:00, so a day is added.
  if (next < previous + kTicksPerDay / 2) next += kTicksPerDay;
  user.dailySpinTime = next;
  return true;
}

bool UpdateRewardedSpin(User& user, int64_t nowUtc) {
  if (!user.rewardedSpinTime || *user.rewardedSpinTime > nowUtc) return false;
  user.rewardedSpinTime.reset();
  return true;
}

std::string SpinTimer(std::optional<int64_t> now, std::optional<int64_t> until) {
  if (!now || !until) return "...";
  const int64_t seconds = std::max<int64_t>(0, (*until - *now) / kTicksPerSecond);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace match3
