// The level map's arithmetic: which location holds a level, when locations come and go, parallax and the gradient.
#include "minigames/match3/engine/level_map.hpp"

#include <gtest/gtest.h>

namespace match3 {
namespace {

using engine::Vec2;

MapLocationTemplate Holding(int levels) {
  MapLocationTemplate t;
  // Only the number of anchors matters to the numbering, so they all lie at zero.
  t.anchors.assign(levels, Vec2(0));
  return t;
}

TEST(LevelMap, LocationsNumberTheirLevelsOnAndALevelFindsItsLocation) {
  // The empty location uses up no level numbers, so the third starts at 11, right after the
  // first's 10.
  const std::vector<MapLocationInfo> infos = BuildLocationsInfo({Holding(10), Holding(0), Holding(5)});
  ASSERT_EQ(infos.size(), 3u);
  EXPECT_EQ(infos[0].firstLevel, 1);
  EXPECT_EQ(infos[0].lastLevel, 10);
  EXPECT_EQ(infos[2].firstLevel, 11);
  EXPECT_EQ(infos[2].lastLevel, 15);
  EXPECT_EQ(infos[2].order, 2);
  // Levels past the end go to the last location and those below 1 to the first; the empty one,
  // order 1, is not chosen.
  const struct { int level, order; } cases[] = {{1, 0}, {10, 0}, {11, 2}, {15, 2}, {99, 2}, {0, 0}, {-4, 0}};
  for (const auto& c : cases) EXPECT_EQ(LocationOrderForLevel(infos, c.level), c.order) << "level " << c.level;
  EXPECT_EQ(LocationOrderForLevel({}, 3), -1);
}

// A screen 1000 high over a map 3000 high whose bottom stands at -500: it may go up by 500 at most, and down until
// its top meets the screen's top.
TEST(LevelMap, ADragStopsAtTheMapsEndsAndAGlideDiesAwayAtItsFriction) {
  const struct {
    float dy, moved;
    bool atLimit;
  } cases[] = {{100, 100, false}, {500, 500, false}, {700, 500, true}, {-1500, -1500, false}, {-1600, -1500, true}};
  for (const auto& c : cases) {
    bool atLimit = false;
    // The map spans -500 to 2500, so it can move up 500 and down 2500 - 1000 = 1500. The flag is
    // raised only when the move is cut: exactly 500 passes without it.
    EXPECT_EQ(LimitMapMove(c.dy, -500, 2500, 1000, &atLimit), c.moved) << c.dy;
    EXPECT_EQ(atLimit, c.atLimit) << c.dy;
  }
  bool atLimit = false;
  EXPECT_EQ(LimitMapMove(-10, 0, 800, 1000, &atLimit), 0) << "a short map keeps its bottom down";

  // The speed is 50; friction 10 over 1 second leaves 40, so both parts are scaled by 0.8.
  EXPECT_EQ(SlowDown({30, 40}, 10, 1), Vec2(24, 32)) << "shorter by 10, the same way";
  EXPECT_EQ(SlowDown({30, 40}, 10, 5), Vec2(0)) << "never past zero";
  EXPECT_EQ(SlowDown({1e-6f, 0}, 0, 1), Vec2(0));
}

TEST(LevelMap, ALocationGoesWhenWhollyBeyondAnEdgeAndBringsItsNeighbourWhenAConnectorShows) {
  // With a margin of 50 an edge counts as visible from -50 up to, but not including, 960 + 50 =
  // 1010.
  EXPECT_EQ(IsVisible(-51, 960, 50), 1);
  EXPECT_EQ(IsVisible(-50, 960, 50), 0);
  EXPECT_EQ(IsVisible(1009, 960, 50), 0);
  EXPECT_EQ(IsVisible(1010, 960, 50), -1);
  // Two equal nonzero signs mean both edges lie beyond the same side, and the location goes even
  // if its neighbours exist.
  EXPECT_TRUE(CheckLocation(1, 1, true, true).destroy);
  EXPECT_TRUE(CheckLocation(-1, -1, false, false).destroy);
  const LocationCheck across = CheckLocation(1, -1, false, false);  // taller than the screen: stays, brings nothing
  EXPECT_FALSE(across.destroy || across.showNext || across.showPrevious);
  EXPECT_TRUE(CheckLocation(1, 0, false, false).showNext);
  // The third argument says the next location is already there, so it is not asked for twice.
  EXPECT_FALSE(CheckLocation(1, 0, true, false).showNext);
  const LocationCheck both = CheckLocation(0, 0, false, false);
  EXPECT_TRUE(both.showNext && both.showPrevious);
}

TEST(LevelMap, ParallaxIsTheShareOfTheWayBetweenItsTwoHeights) {
  // (0.75 - 0.5) / (1 - 0.5) = 0.5; below, 1.5 gives 1 / 0.5 = 2.
  EXPECT_FLOAT_EQ(ParallaxTime(0.75f, 0.5f, 1), 0.5f);
  EXPECT_FLOAT_EQ(ParallaxTime(1.5f, 0.5f, 1), 2) << "not clamped";
}

TEST(LevelMap, AGradientRunsFromTheLowestVertexToTheHighest) {
  const std::vector<engine::Color32> colors =
      GradientColors({0, 50, 100, 100}, engine::Color(1, 1, 1, 1), engine::Color(0, 0, 0, 1), 0);
  ASSERT_EQ(colors.size(), 4u);
  EXPECT_EQ(colors[0], engine::Color32(255, 255, 255, 255));
  EXPECT_EQ(colors[1].r, 127) << "255 - 127.5, cut to a byte";
  EXPECT_EQ(colors[2], engine::Color32(0, 0, 0, 255));
  const std::vector<engine::Color32> offset =
      GradientColors({0, 50, 100}, engine::Color(1, 1, 1, 1), engine::Color(0, 0, 0, 1), 0.5f);
  EXPECT_EQ(offset[1], engine::Color32(255, 255, 255, 255)) << "the offset holds the start colour longer";
  // No vertices means no lowest or highest one, and the result is simply empty.
  EXPECT_TRUE(GradientColors({}, {}, {}, 0).empty());
}

}  // namespace
}  // namespace match3
