/*
 * Checks the slime shop's rules for orders, scores, rewards, locks and stored progress. Most are
 * plain functions called with literal values. Those that draw at random take a RandomSource with a
 * fixed seed, and most are repeated over many rounds, so that a rule meets many draws and a
 * failure can be repeated. The lock list goes through the Store and so needs the engine fixture.
 */
#include <set>

#include "engine/store/store.hpp"
#include "support/engine_test.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_lock_list.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_order_rules.hpp"
#include "toys/popit_slimeshop/slime_shop/sm_progress_rules.hpp"

namespace SlimeMaker_Zr {
namespace {

constexpr int W = kWantedItems;
constexpr int N = kNotWanted;

// One row of inputs and expected results. The first two lists hold a colour for each part, with -1
// for a part left bare; the next two hold a count and a wish for each kind of item.
struct ScoreCase {
  const char* what;
  std::vector<int> painted, ordered;
  std::vector<int> dropped, wanted;
  float painting, items, quality;
};

TEST(SlimeShopScore, FollowsTheRuleForPartsAndItems) {
  const ScoreCase cases[] = {
      {"all right", {2, 5, 7}, {2, 5, 7}, {3, 0, 8, 0}, {W, N, W, N}, 1, 1, 1},
      {"a part left unpainted", {2, -1, 7}, {2, 5, 7}, {3, 0}, {W, N}, 2.f / 3, 1, (2.f / 3 + 1) / 2},
      {"the last colour on a part was wrong", {5, 5, 5}, {2, 5, 7}, {4}, {W}, 1.f / 3, 1, (1.f / 3 + 1) / 2},
      {"two items are too few", {1}, {1}, {2, 0}, {W, N}, 1, 0, 0.5f},
      {"nine items are too many", {1}, {1}, {9, 0}, {W, N}, 1, 0, 0.5f},
      {"an unwanted kind dropped costs a share", {1}, {1}, {3, 1}, {W, N}, 1, 0.5f, 0.75f},
      {"unwanted kinds not dropped do not count", {1}, {1}, {5, 0, 0}, {W, N, N}, 1, 1, 1},
      {"no parts and nothing counted", {}, {}, {0, 0}, {N, N}, 1, 1, 1},
      {"nothing right", {0, 0, 0}, {1, 2, 3}, {0, 4}, {W, N}, 0, 0, 0},
  };
  for (const ScoreCase& row : cases) {
    SCOPED_TRACE(row.what);
    const float painting = CheckStage_Painting(row.painted, row.ordered);
    // A wanted kind is right with 3 to 8 pieces, and an unwanted one counts, as wrong, only if
    // dropped: 3 and 1 against W and N give 1 right of 2, or 0.5. Quality is the mean of both
    // shares, here (1 + 0.5) / 2 = 0.75. With nothing to count, a share is 1.
    const float items = CheckStage_AddItems(row.dropped, row.wanted);
    EXPECT_FLOAT_EQ(painting, row.painting);
    EXPECT_FLOAT_EQ(items, row.items);
    EXPECT_FLOAT_EQ(OrderQuality(painting, items), row.quality);
  }
}

TEST(SlimeShopScore, StarsRewardsAndWinEvents) {
  const std::vector<float> thresholds{0.5f, 0.75f, 1};
  // A threshold counts as soon as it is reached, and a win takes the second of them.
  EXPECT_EQ(CountStars(0.49f, thresholds), 0);
  EXPECT_EQ(CountStars(0.75f, thresholds), 2);
  EXPECT_EQ(CountStars(1, thresholds), 3);
  EXPECT_FALSE(IsWin(0.74f, thresholds));
  EXPECT_TRUE(IsWin(0.75f, thresholds));

  EXPECT_EQ(RewardFor(0, 1).coins, 80);
  EXPECT_EQ(RewardFor(0, 1).crystals, 2);
  EXPECT_EQ(RewardFor(1, 1).coins, 240);
  // 80 * 0.999 = 79.92 is cut to 79 before the 40 are added and the sum is doubled.
  EXPECT_EQ(RewardFor(0.999f, 1).coins, 2 * (79 + 40));  // truncated, not rounded

  // A stored reward pays what an order doubled by its video can owe, and nothing for an amount beyond it.
  struct Owed {
    SM_Reward stored;
    int coins, crystals;
  };
  // 480 is twice the 240 of a perfect order. Coins and crystals are judged apart, so 240 with 99
  // pays the coins and no crystals.
  for (const auto& [stored, coins, crystals] :
       {Owed{{480, 12}, 480, 12}, Owed{{80, 6}, 80, 6}, Owed{{481, 13}, 0, 0}, Owed{{2147483647, 2147483647}, 0, 0},
        Owed{{-7, -7}, 0, 0}, Owed{{240, 99}, 240, 0}}) {
    const SM_Reward paid = OwedToPay(stored, 3);
    EXPECT_EQ(paid.coins, coins) << stored.coins;
    EXPECT_EQ(paid.crystals, crystals) << stored.crystals;
  }

  EXPECT_EQ(WinEventFor(1), "Win_Lvl1_SlimeShop");
  EXPECT_EQ(WinEventFor(50), "Win_Lvl50_SlimeShop");
  // A level without a win event answers an empty name.
  EXPECT_TRUE(WinEventFor(2).empty());
}

TEST(SlimeShopOrder, PartsNeverShareAColourWhileTheyLast) {
  RandomSource random(7);
  for (int round = 0; round < 200; ++round) {
    const std::vector<int> colors = GenerateOreder_Colors({0, 3, 4, 9}, 3, random);
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_EQ(std::set<int>(colors.begin(), colors.end()).size(), 3u);
    for (int color : colors) EXPECT_TRUE(color == 0 || color == 3 || color == 4 || color == 9);
  }
}

TEST(SlimeShopOrder, AnExhaustedOrEmptyColourPoolStillGivesEveryPartAColour) {
  RandomSource random(3);
  const std::vector<int> two = GenerateOreder_Colors({4, 6}, 3, random);
  ASSERT_EQ(two.size(), 3u);
  // Two colours cover the first two parts; the third has to reuse one.
  EXPECT_NE(two[0], two[1]);
  EXPECT_EQ(GenerateOreder_Colors({}, 3, random), (std::vector<int>{0, 0, 0}));
}

TEST(SlimeShopOrder, AlwaysWantsAnItemAndOnlyOpenOnes) {
  RandomSource random(11);
  for (float chance : {0.f, 0.5f, 1.f}) {
    for (int round = 0; round < 100; ++round) {
      const std::vector<int> items = GenerateOrder_Items({0, 2}, 5, chance, random);
      ASSERT_EQ(items.size(), 5u);
      // Holds even at chance 0, where one open item is wanted by force.
      EXPECT_TRUE(items[0] == W || items[2] == W);
      for (int locked : {1, 3, 4}) EXPECT_EQ(items[locked], N);
    }
  }
  // One open kind that is not item 0: item 0 is locked, so the forcing step always picks it.
  for (int round = 0; round < 20; ++round) EXPECT_EQ(GenerateOrder_Items({3}, 5, 0, random)[3], W);
  // Item 0 wanted and the chance 0 elsewhere: item 0 alone.
  EXPECT_EQ(GenerateOrder_Items({0}, 3, 0, random), (std::vector<int>{W, N, N}));
}

TEST(SlimeShopOrder, TheTutorialUsesFormZero) {
  RandomSource random(5);
  // Form 0 is not among the forms on offer, so it can come only from the tutorial flag.
  SM_OrderChoices choices{.forms = {1, 2}, .colors = {0, 1, 2, 3}, .items = {0}, .countItemKinds = 4};
  choices.isTutorial = true;
  for (int round = 0; round < 20; ++round) EXPECT_EQ(GenerateOrder(choices, random).slimeIndex, 0);
  choices.isTutorial = false;
  for (int round = 0; round < 20; ++round) EXPECT_NE(GenerateOrder(choices, random).slimeIndex, 0);
}

class SlimeShopLocks : public EngineTest {};

TEST_F(SlimeShopLocks, StartOpenBelowTheFirstCountAndEntryZeroStaysOpen) {
  const SM_LockList colors{.listName = "Colors", .firstCountUnlocked = 3, .countItems = 6};
  EXPECT_EQ(colors.GetAllUnlockedItems(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(colors.GetAllLockedItems(), (std::vector<int>{3, 4, 5}));
  colors.Set_IsLocked(4, false);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Store::GetInt("SM_LockList_Colors_isLocked_4", -1), 0);
  EXPECT_FALSE(colors.Get_IsLocked(4));
  // A stored lock on entry 0 has no effect.
  Store::SetInt(colors.Key(0), 1);
  EXPECT_FALSE(colors.Get_IsLocked(0));
  for (int i = 1; i < 6; ++i) colors.Set_IsLocked(i, false);
  EXPECT_FALSE(colors.IsHaveLocked());
}

TEST(SlimeShopProgress, TheUnlockBarRefillsWhatAnInterruptedRunLeftFull) {
  const SM_BarStep first = NextUnlockBar(0, 0.25f);
  EXPECT_FLOAT_EQ(first.from, 0);
  EXPECT_FLOAT_EQ(first.to, 0.25f);
  // A stored 1 is a bar already full, so it steps back one share, 1 - 0.25 = 0.75, and fills
  // again.
  const SM_BarStep again = NextUnlockBar(1, 0.25f);
  EXPECT_FLOAT_EQ(again.from, 0.75f);
  EXPECT_FLOAT_EQ(again.to, 1);
}

TEST(SlimeShopProgress, CustomersCycleAndABadStoredIndexCountsAsZero) {
  EXPECT_EQ(NextCustomer(1, 3).now, 1);
  EXPECT_EQ(NextCustomer(1, 3).next, 2);
  // After the last of 3 comes 0 again. An index outside 0 to 2 is read as 0, so the one after it
  // is 1.
  EXPECT_EQ(NextCustomer(2, 3).next, 0);
  for (int bad : {-1, 3, 99}) {
    EXPECT_EQ(NextCustomer(bad, 3).now, 0);
    EXPECT_EQ(NextCustomer(bad, 3).next, 1);
  }
}

TEST(SlimeShopProgress, RoomIndexesSurviveTheirStoredForm) {
  EXPECT_EQ(ParseIndexes("3_0_7"), (std::vector<int>{3, 0, 7}));
  EXPECT_EQ(ParseIndexes("3_0_7_"), ParseIndexes("3_0_7"));
  // Empty pieces and those that are not wholly a number are dropped, so 5a does not become 5.
  EXPECT_EQ(ParseIndexes("_x_2__5a_4"), (std::vector<int>{2, 4}));
  EXPECT_TRUE(ParseIndexes("").empty());
  EXPECT_EQ(JoinIndexes({3, 0, 7}), "3_0_7");
  EXPECT_EQ(ClampUpgradeLevel(-4, 6), 0);
  // The limit itself is a valid level, so 9 becomes 6.
  EXPECT_EQ(ClampUpgradeLevel(9, 6), 6);
  EXPECT_EQ(ClampUpgradeLevel(2, 6), 2);
}

}  // namespace
}  // namespace SlimeMaker_Zr
