// What the run pays: rings, pickups and their streaks, the target and the win.
#include "jelly_slice/jelly_slice_fixture.hpp"

#include "engine/audio/audio_system.hpp"
#include "minigames/runners/jelly_slice/js_probes.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"

namespace jelly_slice {
namespace {

// Checks the payouts and streaks of a run by calling rings, pickups, the target and the win
// directly instead of playing a level through. The tests open level 4 with the fixture, and where
// coins, streaks or compliments matter they note the value first and compare the change, so the
// starting balance plays no part. Several events are fired twice in a row, because the repeat must
// add nothing.
TEST_F(JellySlice, ACoinRingPaysOnceAsTheJellyPassesAndHoldsNoPickup) {
  Open(4);
  const Handle<JS_Ring> ring =
      Instantiate(JS_RoadGenerator::Instance->ringCoinProtoform, screen->Root())->Get<JS_Ring>();
  ring->Init();
  RunFrames();
  EXPECT_TRUE(ring->node->GetAllInChildren<Pickup>(Inactive::Include).empty());
  const int coins = Coins().currency;
  const int streak = game->currentStreak;
  ring->Take();
  ring->Take();
  RunFrames();
  EXPECT_EQ(Coins().currency - coins, 10);
  EXPECT_EQ(game->currentStreak, streak + 1);
  EXPECT_FALSE(ring->takeObjects->IsActiveSelf());
}

TEST_F(JellySlice, AWinPaysForTheHealthLeftOnlyOnce) {
  Open(4);
  ASSERT_TRUE(CutAt(0.5f));
  const int coins = Coins().currency;
  const float health = jelly->Health();
  game->GameOver(true);
  RunSeconds(1);
  const int paid = Coins().currency - coins;
  // The cast drops the fraction before doubling: a health of 0.507 counts as 50 and pays 100.
  // Health is read after the cut and before the win, so it is the value the payout uses.
  EXPECT_EQ(paid, 2 * static_cast<int>(100 * health) + 2 * 0);
  // Showing the window again must not pay again.
  game->gameOverWindowWin->SetActive(false);
  game->gameOverWindowWin->SetActive(true);
  RunFrames();
  EXPECT_EQ(Coins().currency - coins, paid);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
}

TEST_F(JellySlice, ATargetPaysItsTierOnceAndTheLevelIsWonOnce) {
  Open(4);
  const Handle<Node> node = screen->Root()->AddChild("target");
  const auto target = node->Add<JS_Target>();
  target->centerPoint = node;
  target->rewardInfos = {{25, "perfect", 50, {}}, {60, "great", 30, {}}, {1000, "nice", 10, {}}};
  // A tier's first number is an exclusive upper bound: 24 is still in tier 0, 25 already falls in
  // tier 1. Past the last bound, as with 5000, the last tier holds.
  EXPECT_EQ(target->CalculateResult(24), 0);
  EXPECT_EQ(target->CalculateResult(25), 1);
  EXPECT_EQ(target->CalculateResult(5000), 2);
  RunFrames();
  // The 0.04 offset from the centre must score at least 25 and below 60, which is the tier that
  // pays 30.
  target->Hit({0.04f, 0, 0});
  EXPECT_EQ(target->lastMoney, 30);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
  EXPECT_FALSE(target->IsEnabled());
  // The last part ends the level after the target: the win holds and is not paid again.
  game->GameOver(true);
  EXPECT_EQ(Store::GetInt("JS_CurrentLevel"), 5);
}

TEST_F(JellySlice, PickupsInARowEarnACompliment) {
  Open(4);
  // Fixed tiers keep the counts below independent of the scene's own list.
  game->streakInfo = {{0, "", 1}, {2, "nice", 1}, {4, "great", 1}};
  const auto compliments = [&] { return game->rewardsParent->ChildCount(); };
  const int before = compliments();
  game->AddStreak();
  EXPECT_EQ(compliments(), before);
  game->AddStreak();  // the tier of two
  EXPECT_EQ(compliments(), before + 1);
  game->AddStreak();
  EXPECT_EQ(compliments(), before + 1);
  // A cut ends the run: two more reach the tier of two again, not that of four.
  ASSERT_TRUE(CutAt(0.2f));
  EXPECT_EQ(game->currentStreak, 0);
  game->AddStreak();
  game->AddStreak();
  EXPECT_EQ(compliments(), before + 2);
  // The compliment count alone would not prove the reset: going on from 3, the streak would reach
  // 4 and 5 and also earn just one more. The streak of 2 tells the cases apart.
  EXPECT_EQ(game->currentStreak, 2);
}

TEST_F(JellySlice, APickupAnswersTheJellyAloneAndOnce) {
  Open(4);
  const Handle<Node> slime = Instantiate(JS_RoadGenerator::Instance->takeSlimeProtoform, screen->Root());
  slime->SetActive(true);
  const Handle<Pickup> pickup = slime->Get<Pickup>();
  const Handle<Node> knife = screen->Root()->AddChild("knife");
  pickup->OnTriggerEnter(knife->Add<BoxCollider>());
  ASSERT_TRUE(CutAt(0.2f));
  Handle<Collider> offcut;
  for (const auto& piece : screen->Root()->GetAllInChildren<SliceableCollider>()) {
    if (piece->isIgnoreMe) offcut = piece->node->Get<Collider>();
  }
  ASSERT_TRUE(offcut);
  pickup->OnTriggerEnter(offcut);
  // Covers both refusals at once, the knife's and the offcut's.
  EXPECT_FLOAT_EQ(jelly->medkitLevel, 0);
  const Handle<Collider> body = jelly->objectToCut->Get<Collider>();
  pickup->OnTriggerEnter(body);
  pickup->OnTriggerEnter(body);  // still there until the frame ends
  EXPECT_FLOAT_EQ(jelly->medkitLevel, 10.1f);
}

TEST_F(JellySlice, PassingASelectorRingCountsTowardsTheStreakAndPaysNothing) {
  Open(4);
  const Handle<JS_Ring> ring =
      Instantiate(JS_RoadGenerator::Instance->ringSelectorProtoform, screen->Root())->Get<JS_Ring>();
  // The colour is set before Init, so the ring is set up with it already chosen.
  ring->color = JS_RoadGenerator_Colors::Yellow;
  ring->Init();
  const int coins = Coins().currency;
  const int streak = game->currentStreak;
  ring->Take();
  ring->Take();
  EXPECT_EQ(Coins().currency, coins);
  EXPECT_EQ(game->currentStreak, streak + 1);
}

}  // namespace
}  // namespace jelly_slice
