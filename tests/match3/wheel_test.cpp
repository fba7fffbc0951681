/*
 * Checks the rules of the spin wheel with times handed in as ticks, so no real clock is needed.
 * Rewards are drawn by weight; the daily spin falls due at eight in the morning, is stored on the
 * user with its time zone and is moved on when granted. The rewarded spin, the countdown text and
 * the stopping angle are checked on their own.
 */
#include <gtest/gtest.h>

#include "minigames/match3/engine/spin_wheel.hpp"

namespace match3 {
namespace {

// 2026-12-29 at hh:mm, in ticks.
int64_t At(int hours, int minutes, int day = 0) {
  // The days up to the Unix epoch plus those since. The day offset may run past the year's end:
  // day 3 is 1 January.
  constexpr int64_t kDay = (kUnixEpochTicks / kTicksPerDay) + 20816;  // 2026-12-29
  return (kDay + day) * kTicksPerDay + hours * kTicksPerHour + minutes * 60 * kTicksPerSecond;
}

TEST(Wheel, DrawsByWeightInOrder) {
  const SpinReward rewards[] = {{.weight = 1}, {.weight = 1}, {.weight = 2}};
  EXPECT_EQ(TotalWeight(rewards), 4);
  EXPECT_EQ(DrawReward(rewards, 0), 0);
  EXPECT_EQ(DrawReward(rewards, 2.0f), 1);  // 2 - 1 = 1, 1 - 1 = 0
  // The weights are taken off the draw in order, and the reward that brings it to 0 or below wins:
  // 2.5 goes to 1.5, 0.5 and then -1.5, so index 2. A draw above the total, such as 4.5, runs out
  // of rewards.
  EXPECT_EQ(DrawReward(rewards, 2.5f), 2);
  EXPECT_EQ(DrawReward(rewards, 4.f), 2);
  EXPECT_EQ(DrawReward(rewards, 4.5f), std::nullopt);
  EXPECT_EQ(DrawReward({}, 0.f), std::nullopt);
  for (const auto& [count, icons] : std::vector<std::pair<int, int>>{{250, 10}, {101, 10}, {100, 5}, {12, 5}, {3, 3}}) {
    EXPECT_EQ(FlyingIcons(count), icons) << count;
  }
}

TEST(Wheel, TheFreeSpinIsAtEightInTheMorning) {
  EXPECT_EQ(NextFreeSpin(At(7, 59)), At(8, 0));
  // Eight o'clock itself still counts as today's spin; the next day starts a minute later.
  EXPECT_EQ(NextFreeSpin(At(8, 0)), At(8, 0));
  EXPECT_EQ(NextFreeSpin(At(8, 1)), At(8, 0, 1));
  EXPECT_EQ(NextFreeSpin(At(23, 59)), At(8, 0, 1));
}

TEST(Wheel, ADailySpinIsGrantedOnceADayAndMissedDaysGiveOne) {
  const InitialItem firstStart[] = {{ItemID::spin, 1}};
  User user;
  EXPECT_TRUE(StartDailySpin(user, At(9, 0), 0));
  EXPECT_EQ(user.dailySpinTime, At(8, 0, 1));
  EXPECT_FALSE(StartDailySpin(user, At(9, 5), 0));
  EXPECT_FALSE(UpdateDailySpin(user, At(23, 0), 0, firstStart));  // refused on the same day
  EXPECT_TRUE(UpdateDailySpin(user, At(8, 0, 1), 0, firstStart));
  // The user had no record of spins, so the count starts from the first-start item's 1 and the
  // granted spin makes 2.
  EXPECT_EQ(user.Count(ItemID::spin, firstStart), 2);  // the first-start spin kept
  EXPECT_EQ(user.dailySpinTime, At(8, 0, 2));          // the next day's, not the same day's
  EXPECT_FALSE(UpdateDailySpin(user, At(8, 1, 1), 0, firstStart));
  EXPECT_TRUE(UpdateDailySpin(user, At(12, 0, 6), 0, firstStart));  // four days missed: one spin
  EXPECT_EQ(user.Count(ItemID::spin, firstStart), 3);
  EXPECT_EQ(user.dailySpinTime, At(8, 0, 7));
}

TEST(Wheel, AnotherTimeZoneMovesTheStoredSpinTime) {
  User user;
  StartDailySpin(user, At(9, 0), 0);
  EXPECT_TRUE(StartDailySpin(user, At(12, 0), 3 * kTicksPerHour));
  // The stored time is 08:00 in zone 0; three hours of difference move it to 11:00 on the same
  // day.
  EXPECT_EQ(user.dailySpinTime, At(11, 0, 1));
  EXPECT_EQ(user.dailySpinZone, 3 * kTicksPerHour);
}

TEST(Wheel, TimersAndTheRewardedRest) {
  EXPECT_EQ(SpinTimer(At(7, 0), At(8, 0)), "01:00:00");
  EXPECT_EQ(SpinTimer(At(7, 58) + 5 * kTicksPerSecond, At(8, 0)), "00:01:55");
  EXPECT_EQ(SpinTimer(std::nullopt, At(8, 0)), "...");
  EXPECT_EQ(SpinTimer(At(7, 0), std::nullopt), "...");
  User user;
  user.rewardedSpinTime = At(12, 0);
  // The rest ends at the stored minute itself, and the update that reports it also clears the
  // time.
  EXPECT_FALSE(UpdateRewardedSpin(user, At(11, 59)));
  EXPECT_TRUE(UpdateRewardedSpin(user, At(12, 0)));
  EXPECT_FALSE(user.rewardedSpinTime);
}

TEST(Wheel, StopsOnTheSegmentThreeTurnsOn) {
  EXPECT_FLOAT_EQ(StopAngle(0, 0), -720);
  EXPECT_FLOAT_EQ(StopAngle(3, 0.5f), -795);
}

}  // namespace
}  // namespace match3
