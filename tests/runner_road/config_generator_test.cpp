/*
 * Checks how levels are put together from preset rows and whether a ball can get through them.
 * ConfigGenerator picks a number of roads and fills each from presets, while RoadSolver follows
 * the colours the ball can have from row to row. Small hand-made presets pin down the generator's
 * rules and the solver's findings; the presets and lanes loaded from data are then proved
 * passable. The generator remembers the last road count, so the order of calls on one generator
 * matters.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/assets/data.hpp"
#include "minigames/runners/road/config_generator.hpp"
#include "minigames/runners/road/road_solver.hpp"
#include "support/engine_test.hpp"

namespace runners {
namespace {

using Colors = SR_RoadGenerator_Colors;
using ConfigGeneratorTest = engine::EngineTest;

// Returns a shared pointer because the tests compare rows by identity: two rows with equal
// contents are still different platforms.
SlimeConfig::PlatformPtr Row(SR_Ring_Type ring, SR_RoadGenerator_RingsCondition lanes, std::vector<Colors> colors = {},
                             bool isRandomColor = false, bool isRandomColors = false) {
  return std::make_shared<SlimeConfig::Platform>(SlimeConfig::Platform{.ringType = ring,
                                                                       .ringsCondition = lanes,
                                                                       .colors = std::move(colors),
                                                                       .isRandomColor = isRandomColor,
                                                                       .isRandomColors = isRandomColors});
}

// Two presets of ten coin rows. They look alike, but each row is its own object, so a test can
// tell which preset a road was built from.
ConfigGenerator TwoPresets() {
  ConfigGenerator generator;
  for (int preset = 0; preset < 2; ++preset) {
    auto& platforms = generator.rf_presets.emplace_back().platformsPreset;
    for (int k = 0; k < 10; ++k) platforms.push_back(Row(SR_Ring_Type::Coin, SR_RoadGenerator_RingsCondition::RC_010));
  }
  return generator;
}

ConfigGenerator RealPresets() {
  ConfigGenerator generator;
  generator.rf_presets = ReadPresets(engine::Data::Load("color_road/presets"));
  return generator;
}

LaneGeometry RealLanes() {
  const engine::Data road = engine::Data::Load("color_road/road");
  const float reach = road["maxMoveX"].Float();
  // The ball's range is symmetrical, so the one value maxMoveX gives both ends.
  return {.offsets3 = road["lanes3"].Floats(),
          .offsets4 = road["lanes4"].Floats(),
          .distanceTake = road["distanceTake"].Float(),
          .reachMin = -reach,
          .reachMax = reach};
}

TEST(RoadCountTest, GrowsEveryFifteenLevelsUpTo105AndIsDrawnAgainAfterAVeryLongLevel) {
  engine::RandomSource random(3);
  ConfigGenerator generator;
  // From level 15 on the count is level / 15 + 2 in whole numbers: 500 gives 33 + 2 = 35. Level
  // 1560 would give 106 but is held at 105.
  const std::pair<int, int> table[] = {{1, 1},  {5, 1},    {6, 2},      {14, 2},     {15, 3},       {29, 3},
                                       {30, 4}, {500, 35}, {1559, 105}, {1560, 105}, {INT_MAX, 105}};
  for (const auto& [level, roads] : table) EXPECT_EQ(generator.RoadCount(level, random), roads) << level;

  // This field stands for the previous level's count. At 104 the rule still counts normally; at
  // 105 it draws from 8 to 10 instead. RoadCount leaves the field alone, or the repeated draws
  // below would soon go back to counting.
  generator._countRoads = 104;
  EXPECT_EQ(generator.RoadCount(1545, random), 105);
  generator._countRoads = 105;
  for (int i = 0; i < 20; ++i) {
    const int drawn = generator.RoadCount(1545, random);
    EXPECT_GE(drawn, 8);
    EXPECT_LE(drawn, 10);
  }
}

TEST_F(ConfigGeneratorTest, AfterALevelOfMoreThan104RoadsTheNextHas8To10AndTheOneAfterCountsAgain) {
  ConfigGenerator generator = TwoPresets();
  SlimeConfig config;
  engine::RandomSource random(5);
  generator.GenerateConfig(1545, config, random);
  EXPECT_EQ(config.roads.size(), 105u);
  // GenerateConfig does store its count. This call finds 105 and draws a short level; the next
  // finds that short count and returns to 1547 / 15 + 2 = 105.
  generator.GenerateConfig(1546, config, random);
  EXPECT_GE(config.roads.size(), 8u);
  EXPECT_LE(config.roads.size(), 10u);
  generator.GenerateConfig(1547, config, random);
  EXPECT_EQ(config.roads.size(), 105u);
}

TEST_F(ConfigGeneratorTest, ARoadIsPresetZeroThenADrawnPresetEachRowFollowedByTheEmptyPlatform) {
  ConfigGenerator generator = TwoPresets();
  SlimeConfig config;
  engine::RandomSource random(9);
  generator.GenerateConfig(20, config, random);
  // Level 20 gives 20 / 15 + 2 = 3 roads.
  ASSERT_EQ(config.roads.size(), 3u);
  for (const SlimeConfig::Road& road : config.roads) {
    // Two presets of ten rows, each row followed by the empty platform, make 40. Row k of the
    // first preset is at 2k, and the second preset starts at 20.
    ASSERT_EQ(road.platforms.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
      if (i % 2 == 1) {
        EXPECT_EQ(road.platforms[i], generator.emptyPlatform) << i;
      } else if (i < 20) {
        EXPECT_EQ(road.platforms[i], generator.rf_presets[0].platformsPreset[i / 2]) << i;
      }
    }
    // The draw may pick preset 0 again, so both first rows are accepted.
    const auto& second = road.platforms[20];
    EXPECT_TRUE(second == generator.rf_presets[0].platformsPreset[0] ||
                second == generator.rf_presets[1].platformsPreset[0]);
  }
}

TEST_F(ConfigGeneratorTest, RandomColoursAreWrittenIntoThePresetAndARotationWinsOverOneColour) {
  ConfigGenerator generator = TwoPresets();
  // The test keeps the same pointer that goes into the preset, so it sees the colours the
  // generator writes there.
  const auto both = generator.rf_presets[0].platformsPreset[3] =
      Row(SR_Ring_Type::Ball, SR_RoadGenerator_RingsCondition::RC_111, {}, true, true);
  const auto single = generator.rf_presets[0].platformsPreset[4] =
      Row(SR_Ring_Type::Ball, SR_RoadGenerator_RingsCondition::RC_111, {}, true, false);
  SlimeConfig config;
  engine::RandomSource random(11);
  for (int level = 1; level < 60; ++level) {
    generator.GenerateConfig(level, config, random);
    ASSERT_EQ(both->colors.size(), 3u);
    // A rotation of the first three colours: all differ.
    EXPECT_NE(both->colors[0], both->colors[1]);
    EXPECT_NE(both->colors[1], both->colors[2]);
    EXPECT_NE(both->colors[0], both->colors[2]);
    ASSERT_EQ(single->colors.size(), 3u);
    EXPECT_EQ(single->colors[0], single->colors[1]);
    EXPECT_EQ(single->colors[1], single->colors[2]);
    EXPECT_LT(static_cast<int>(single->colors[0]), 3);
    // Every road holds the one platform, in its one colouring.
    for (const SlimeConfig::Road& road : config.roads) EXPECT_EQ(road.platforms[8], single);
  }
}

TEST_F(ConfigGeneratorTest, EveryPresetIsPassableInTheBallsColourAndNoColouredRowCanBePassedRingFree) {
  const ConfigGenerator generator = RealPresets();
  ASSERT_GE(generator.rf_presets.size(), 11u);
  const RoadSolver solver(RingsConditions(), RealLanes());
  EXPECT_EQ(solver.ProvePresets(generator), "");
}

TEST_F(ConfigGeneratorTest, TheSolverFindsARowThatOnlyOneDrawCanPassAndARowWithAGap) {
  const RoadSolver solver(RingsConditions(), RealLanes());
  using RC = SR_RoadGenerator_RingsCondition;
  ConfigGenerator generator = TwoPresets();
  auto& rows = generator.rf_presets[1].platformsPreset;
  // The Selector gives one random colour and the later row takes only Color_02, so two draws of
  // three leave the ball stuck. A preset counts as passable only if every draw can pass.
  rows[0] = Row(SR_Ring_Type::Selector, RC::RC_111, {}, true);  // one colour of three ...
  rows[2] = Row(SR_Ring_Type::Ball, RC::RC_111, {Colors::Color_02, Colors::Color_02, Colors::Color_02});  // ... and one
  EXPECT_EQ(solver.ProvePresets(generator), "preset 1 cannot be passed");

  // Lane pattern 101 leaves the middle open, so the ball could go by without touching a ring.
  rows[2] = Row(SR_Ring_Type::Ball, RC::RC_101, {Colors::Color_01, Colors::Color_01, Colors::Color_01});
  EXPECT_EQ(solver.ProvePresets(generator), "preset 1: the ball can pass the row ring-free");
  rows[2] = Row(SR_Ring_Type::Ball, RC::RC_010_Move, {Colors::Color_01, Colors::Color_01, Colors::Color_01});
  EXPECT_EQ(solver.ProvePresets(generator), "preset 1: a coloured ring slides");
  rows[2] = Row(SR_Ring_Type::Coin, RC::RC_010);
  // Row 0 is still the Selector from the first case, and now the row directly after it asks for a
  // colour. Row 2 goes back to a coin so that it adds no finding of its own.
  rows[1] = Row(SR_Ring_Type::Ball, RC::RC_111, {}, false, true);
  EXPECT_EQ(solver.ProvePresets(generator), "preset 1, row 0: the colour is needed on the next row");
}

TEST_F(ConfigGeneratorTest, EveryLevelUpToFiveHundredIsPassableFromTheStartingColour) {
  ConfigGenerator generator = RealPresets();
  const RoadSolver solver(RingsConditions(), RealLanes());
  SlimeConfig config;
  engine::RandomSource random(17);
  for (int level = 1; level <= 500; ++level) {
    generator.GenerateConfig(level, config, random);
    // Asking for the count again is harmless here: up to level 500 it is at most 35, far from the
    // 105 that would cause a new random draw.
    ASSERT_EQ(static_cast<int>(config.roads.size()), generator.RoadCount(level, random)) << level;
    // The set holds every colour the ball can have at this point and is carried from one road into
    // the next. It starts with Color_01 alone; if it becomes empty, no way through is left.
    ColorSet colors = OnlyColor(Colors::Color_01);
    for (const SlimeConfig::Road& road : config.roads) colors = solver.PassRoad(colors, road.platforms);
    ASSERT_TRUE(colors.any()) << level;
  }
}

TEST_F(ConfigGeneratorTest, LanesCloseARowOnlyWhereTheirReachesOverlap) {
  const LaneGeometry lanes{.offsets3 = {-0.3f, 0, 0.3f},
                           .offsets4 = {-0.3f, -0.1f, 0.1f, 0.3f},
                           .distanceTake = 0.15f,
                           .reachMin = -0.3f,
                           .reachMax = 0.3f};
  using RC = SR_RoadGenerator_RingsCondition;
  // 0.15 either side of lanes 0.3 apart leaves the points half-way open, as a ring exactly that far is not taken.
  EXPECT_FALSE(lanes.IsClosed(RingsConditions(), RC::RC_111));
  LaneGeometry wider = lanes;
  wider.distanceTake = 0.16f;
  // At 0.16 the middle lane reaches 0.16 and the lane at 0.3 reaches back to 0.14, so no point
  // between them stays open.
  EXPECT_TRUE(wider.IsClosed(RingsConditions(), RC::RC_111));
  EXPECT_FALSE(wider.IsClosed(RingsConditions(), RC::RC_110));
  // Three of the four lanes leave a narrow gap at one end: the lane at 0.1 reaches 0.26, but the
  // ball can go to 0.3.
  EXPECT_FALSE(wider.IsClosed(RingsConditions(), RC::RC_1110));
  EXPECT_TRUE(wider.IsClosed(RingsConditions(), RC::RC_1111));
}

}  // namespace
}  // namespace runners
