#include <gtest/gtest.h>

#include "toys/popit_slimeshop/popit/pop_engine.hpp"
#include "toys/popit_slimeshop/popit/pop_prizes.hpp"

namespace PopIt {
namespace {

TEST(PopItRulesTest, TheBarGrowsWithTheWindowsOpenedAndStopsGrowingAtTheFourth) {
  const int expected[] = {100, 200, 500, 2000, 2000, 2000};
  for (int opened = 0; opened < 6; ++opened) EXPECT_EQ(BarMaximum(opened), expected[opened]) << opened;
}

TEST(PopItRulesTest, EachWindowPaysItsBoxesByItsOwnRule) {
  const std::vector<int> prizes{40, 100, 5, 60, 70, 80};
  const auto describe = [](BoxReward reward) {
    return reward.isToy ? std::string("toy") : std::to_string(reward.amount);
  };
  struct Case {
    int opened;
    bool isFair;
    std::vector<std::string> boxes;
  };
  for (const Case& c : {
           // The first window: a fixed start, the toy third, then the shuffled list from its fourth place on.
           Case{1, true, {"323", "500", "toy", "60", "70", "80"}},
           // The second: the list, with the toy as the first box behind a video.
           Case{2, true, {"40", "100", "5", "toy", "70", "80"}},
           // Later ones: 100 means the toy while the draw is fair; otherwise the sixth box is the toy.
           Case{3, true, {"40", "toy", "5", "60", "70", "80"}},
           Case{7, false, {"40", "100", "5", "60", "70", "toy"}},
       }) {
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(describe(RewardOf(c.opened, k, c.isFair, prizes)), c.boxes[k])
          << "window " << c.opened << ", box " << k;
    }
  }
}

TEST(PopItRulesTest, TimesReadAsPlayersExpect) {
  EXPECT_EQ(CountdownText(299.98f), "4:59");
  EXPECT_EQ(CountdownText(7.5f), "0:07");
  EXPECT_EQ(CountdownText(0.01f), "0:00");
  EXPECT_EQ(CountdownText(-1), "0:00");
  // A game's play time is told in bands, each named after the band above it.
  EXPECT_EQ(PlayTimeEvent(30), "Play_30_PopIt");
  EXPECT_EQ(PlayTimeEvent(30.5f), "Play_60_PopIt");
  EXPECT_EQ(PlayTimeEvent(120), "Play_120_PopIt");
  EXPECT_EQ(PlayTimeEvent(121), "Play_180_PopIt");
}

}  // namespace
}  // namespace PopIt
