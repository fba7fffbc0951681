/*
 * Checks the made-up players, the ranking on one level, and the rules for asking for a rating, all
 * on plain values with no scene. Level designs with known star scores feed the made-up players, so
 * the bounds on their scores can be worked out by hand. The rating checks start from a state that
 * passes and change one field at a time.
 */
#include <gtest/gtest.h>

#include "minigames/match3/engine/online.hpp"
#include "minigames/match3/engine/rate_it.hpp"

namespace match3 {
namespace {

// Level n gets its stars at 99 + n, 199 + n and 299 + n points, so level 10 has 109, 209 and 309.
std::vector<LevelDesign> Designs(int n) {
  std::vector<LevelDesign> designs(n);
  for (int i = 0; i < n; ++i) {
    designs[i].number = i + 1;
    designs[i].firstStarScore = 100 + i;
    designs[i].secondStarScore = 200 + i;
    designs[i].thirdStarScore = 300 + i;
  }
  return designs;
}

const FakeUser kCast[] = {{"Ann", "a"}, {"Bob", "b"}, {"Cid", "c"}, {"Dee", "d"}, {"Eve", "e"}};

TEST(Online, FakePlayersReachALevelTheDesignsAllowAndScoreEveryLevelBelowIt) {
  const std::vector<LevelDesign> designs = Designs(10);
  const std::vector<Player> players = GetFakeUsers(kCast, designs);
  ASSERT_EQ(players.size(), 5u);
  for (const Player& player : players) {
    EXPECT_TRUE(player.fake);
    EXPECT_GE(player.Level(), 4);
    EXPECT_LE(player.Level(), 11);
    for (int level = 1; level < player.Level(); ++level) {
      EXPECT_GE(player.Score(level), 100 + level - 1);
      EXPECT_LE(player.Score(level), 300 + level - 1 + 100);  // up to half the span above the third star
    }
  }
  // A second call with the same cast and designs must repeat every score, while two players of one
  // cast still differ.
  const std::vector<Player> again = GetFakeUsers(kCast, designs);
  for (size_t i = 0; i < players.size(); ++i) EXPECT_EQ(players[i].bestScores, again[i].bestScores);
  EXPECT_NE(players[0].bestScores, players[1].bestScores);

  for (const Player& player : GetFakeUsers(kCast, Designs(1))) {  // the reachable range is 2 to 2
    EXPECT_EQ(player.Level(), 2);
  }
}

TEST(Online, LeadersAreThoseWithAScoreHighestFirst) {
  std::vector<Player> players(3);
  players[0].bestScores = {{2, 50}};
  players[1].bestScores = {{2, 90}, {3, 10}};
  players[2].bestScores = {{3, 40}};
  // The third player has a score on level 3 only, so it is left out. The results point into
  // `players`, which must outlive them.
  const std::vector<const Player*> leaders = Leaders(players, 2);
  ASSERT_EQ(leaders.size(), 2u);
  EXPECT_EQ(leaders[0], &players[1]);
  EXPECT_EQ(leaders[1], &players[0]);
  EXPECT_TRUE(Leaders(players, 7).empty());
}

TEST(RateIt, AsksOnlyWhenEveryConditionHolds) {
  const RateItState ready{.level = 10, .secondsSinceStart = 15};
  EXPECT_TRUE(ShouldAskToRate(ready, 1000));
  // Each case changes its own copy of the passing state, so a refusal comes from that one field.
  const auto with = [&](auto change) {
    RateItState state = ready;
    change(state);
    return ShouldAskToRate(state, 1000);
  };
  EXPECT_FALSE(with([](RateItState& s) { s.secondsSinceStart = 14.9f; }));
  EXPECT_FALSE(with([](RateItState& s) { s.level = 9; }));
  EXPECT_FALSE(with([](RateItState& s) { s.shownThisSession = true; }));
  EXPECT_FALSE(with([](RateItState& s) { s.rated = true; }));
  EXPECT_FALSE(with([](RateItState& s) { s.hasProfile = false; }));
  EXPECT_FALSE(with([](RateItState& s) { s.nextShow = 1001; }));
  EXPECT_TRUE(with([](RateItState& s) { s.nextShow = 1000; }));
}

TEST(RateIt, AStoredDateThatIsNotTicksCountsAsAbsent) {
  EXPECT_EQ(ParseTicks("638700000000000000"), 638700000000000000);
  // The whole text must be a number: "12x" is not cut to 12, and twenty nines overflow 64 bits.
  for (const std::string_view bad : {"", "soon", "12x", " 12", "99999999999999999999"}) {
    EXPECT_EQ(ParseTicks(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace match3
