/*
 * Checks the achievement rows, the daily tasks and the play-time counter that feeds some of them.
 * Most tests write keys into Store or move WallClock, call Load to rebuild the economy scene, and
 * then read the rows of AchieveManager. Since Load starts the scene again while Store keeps its
 * values, a second Load in one test shows what survives a restart. Progress goes in through
 * AddProgress, which adds, and SetProgress, which can also lower a level.
 */
#include <gmock/gmock.h>
#include <cstring>
#include <set>

#include "economy/achievements/achievement_table.hpp"
#include "economy/play_time/time_counter.hpp"
#include "economy_test.hpp"
#include "engine/core/time.hpp"
#include "engine/core/wall_clock.hpp"

namespace economy {

using testing::ElementsAre;
using AchievementTest = EconomyTest;

// Gives the kinds in the manager's own order, so two results can be compared directly to see
// whether the same tasks were kept.
static std::vector<TypeAchive> Tasks() {
  std::vector<TypeAchive> kinds;
  for (const auto& row : AchieveManager::Instance->achieves_Daily) kinds.push_back(row->type);
  return kinds;
}

// A multiset keeps duplicates, so a kind listed twice counts 2 and fails. The bool on the right
// stands for the wanted count: 1 for numbers 0 to 29 and 55 to 59, 0 for 30 to 54.
TEST_F(AchievementTest, EveryPermanentKindHasOneRow) {
  std::multiset<TypeAchive> kinds;
  for (const AchieveInfo& info : AchievementTable::Load().permanent) kinds.insert(info.typeAchive);
  for (int number = 0; number < 60; ++number) {
    EXPECT_EQ(kinds.count(static_cast<TypeAchive>(number)), number < 30 || number >= 55) << number;
  }
}

TEST_F(AchievementTest, NoTaskAndNoMarkPointsAtAHiddenKind) {
  const AchievementTable table = AchievementTable::Load();
  Load();
  for (const AchieveInfo& task : table.daily) {
    // A task's name is its permanent kind's name behind \"Daily_\". Cutting the prefix off leads
    // to the permanent row, whose node has to be visible.
    const auto kind = TypeAchiveNamed(NameOf(task.typeAchive).substr(std::strlen("Daily_")));
    EXPECT_TRUE(Row(kind.value()).node->IsActiveSelf()) << NameOf(task.typeAchive);
  }
  SetProgress(TypeAchive::BuySlime_3dSlime, 5);
  EXPECT_FALSE(AchieveManager::Instance->IsHaveAchieveCanTake());
}

TEST_F(AchievementTest, ProgressMadeWhileTheRowsAreBuiltCountsOnce) {
  // LoadScene is called directly because Load would wait until the rows are built. The progress of
  // 2 is made while the row is still absent, and has to show up later as 2, neither lost nor
  // doubled.
  LoadScene("economy", [](Handle<Node> root) { AddEconomy(root, {}); });
  ASSERT_FALSE(AchieveManager::Instance->GetAchieveWithType(TypeAchive::Stretch_UnlockToy));
  AddProgress(TypeAchive::Stretch_UnlockToy, 2);
  RunSeconds(2);
  EXPECT_EQ(Row(TypeAchive::Stretch_UnlockToy).level, 2);
}

TEST_F(AchievementTest, ThreeTasksLastUntilTheNextCalendarDay) {
  Load();
  const std::vector<TypeAchive> today = Tasks();
  ASSERT_EQ(std::set(today.begin(), today.end()).size(), 3u);
  AddProgress(today[0]);
  // Eleven hours stay within the same calendar day, so the tasks and their progress are kept. The
  // two hours added further down cross midnight.
  WallClock::Advance(11 * 3600);
  Load();
  EXPECT_EQ(Tasks(), today);
  EXPECT_EQ(Row(today[0]).level, 1);

  // Every daily kind gets a leftover level of 9, so whichever three are drawn next, a level of 0
  // proves that the draw reset them.
  for (const AchieveInfo& info : AchievementTable::Load().daily)
    Store::SetFloat(fmt::format("achieve_level_{}", NameOf(info.typeAchive)), 9);
  WallClock::Advance(2 * 3600);
  Load();
  ASSERT_EQ(Tasks().size(), 3u);
  for (const TypeAchive kind : Tasks()) EXPECT_EQ(Row(kind).level, 0);
}

// Slot 1 repeats the task of slot 0 and slot 2 names a row that does not exist, so one task of
// three remains. A claim count of -4 is raised to 0, and 99 counts as everything claimed.
TEST_F(AchievementTest, DamagedKeysCostATaskAtMost) {
  Load();
  Store::SetInt("CurrentDailyAchieveInfosNum_0", 2);
  Store::SetInt("CurrentDailyAchieveInfosNum_1", 2);
  Store::SetInt("CurrentDailyAchieveInfosNum_2", 999);
  Store::SetInt("achieve_reward_MakeSlime", -4);
  Store::SetInt("achieve_reward_OpenChest", 99);
  Load();
  EXPECT_EQ(Tasks().size(), 1u);
  EXPECT_EQ(Row(TypeAchive::MakeSlime).rewardNum, 0);
  EXPECT_TRUE(Row(TypeAchive::OpenChest).completeObject->IsActiveSelf());
}

TEST_F(AchievementTest, OnlyReachedThresholdsPayAndClaimsOutliveALowerLevel) {
  Load();
  Achieve& row = Row(TypeAchive::HelixLevelReached);
  SetProgress(row.type, 10);
  // Level 10 reaches two thresholds, so five taps pay 200 and 500 on top of the starting 300.
  // Lowering the level to 1 keeps both claims, and the label shows the next threshold, 20.
  for (int tap = 0; tap < 5; ++tap) row.GetReward();
  EXPECT_EQ(Coins().currency, 300 + 200 + 500);
  SetProgress(row.type, 1);
  EXPECT_EQ(Store::GetInt("achieve_reward_HelixLevelReached"), 2);
  EXPECT_EQ(row.label->GetText(), "Achievement 2: 1/20");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the label writes as 1:02:05.
  AddProgress(TypeAchive::TimeInGame, 3725);
  EXPECT_EQ(Row(TypeAchive::TimeInGame).label->GetText(), "Achievement 5: 1:02:05/0:02:00");
}

TEST_F(AchievementTest, ComputedKindsFollowTheListsAndTheWeakestGame) {
  // The lowest of the three stored levels is 4, and the row for all games shows 3, one less.
  Store::SetInt("HelixGame_CurrentLevel", 9);
  Store::SetInt("SlimeHit_CurrentLevel", 4);
  Store::SetInt("HG_Controller_CurrentLevel", 5);
  HubLinks links;
  links.countSlimeList = [](TypeAchive kind) {
    return UnlockCount{kind == TypeAchive::BuySlime_Basic ? 12 : 3, IsUnlocked(7)};
  };
  Load([] {}, links);
  EXPECT_EQ(Row(TypeAchive::AllGames_LevelReached).level, 3);
  // The thresholds are fifths of the list's length, rounded down but at least 1. For 12 they are
  // 2, 4, 7, 9, 12; for 3 the fifths 0.6, 1.2, 1.8, 2.4, 3 become 1, 1, 1, 2, 3.
  EXPECT_THAT(Row(TypeAchive::BuySlime_Basic).levels, ElementsAre(2, 4, 7, 9, 12));
  EXPECT_THAT(Row(TypeAchive::BuySlime_Cosmic).levels, ElementsAre(1, 1, 1, 2, 3));
  // The callback counts lock 7 as the list's one unlocked item, so buying it reaches the first
  // threshold of 1.
  Locked({.itemIndex = 7})->Buy();
  EXPECT_TRUE(Row(TypeAchive::BuySlime_Cosmic).isCanGet);
}

TEST_F(AchievementTest, PlayTimeIsReportedByWholePeriodsOfGameTime) {
  Load();
  TimeCounter::Instance->ChangeType_Slime("Slime10_crystals", "VIP", "3");
  // Time is reported in steps of ten seconds, so 25 seconds count as 20 under all three keys.
  RunSeconds(25);
  for (const char* key : {"Slime10_crystals_VIP_3", "Play_VIP_Slime", "Time_InSlime"})
    EXPECT_EQ(Store::GetInt(key), 20) << key;
  EXPECT_EQ(Store::GetInt("Time_InSlime_IsSend_20"), 1);

  TimeCounter::Instance->ChangeType_Slime("IceSlime", "", "0");
  RunSeconds(11);
  // At a time scale of 0 another eleven seconds add nothing: the second slime stays at 10 and the
  // total at 20 + 10.
  Time::SetScale(0);
  RunSeconds(11);
  EXPECT_NEAR(Row(TypeAchive::IceSlime_TimeInGame).level, 10, 0.1);
  EXPECT_NEAR(Row(TypeAchive::TimeInGame).level, 30, 0.1);
}

}  // namespace economy
