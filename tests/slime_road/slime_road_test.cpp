#include <gtest/gtest.h>

#include "engine/assets/data.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "support/engine_test.hpp"

namespace slime_road {
namespace {

using SlimeRoadTest = engine::EngineTest;

TEST(ScoreToEndLevelTest, FiveRingsAtFirstThenThreeMoreEveryFourLevelsUpTo200) {
  const std::pair<int, int> table[] = {{1, 5}, {3, 5}, {4, 6}, {10, 10}, {100, 78}, {262, 199}, {263, 200}, {300, 200}};
  for (const auto& [level, rings] : table) EXPECT_EQ(SlimeRoad_Controller::ScoreToEndLevel(level), rings) << level;
}

TEST_F(SlimeRoadTest, EveryRoadOfFiveHundredLevelsHasRingsThatTheBallCanReachInTime) {
  const engine::Data road = engine::Data::Load("slime_road/road");
  const float piecesASecond = road["partSpeedProgress"].Float();
  const SlimeRoad_Controller controller;
  // From one side of the road to the other at the steering's top speed.
  const float sweepSeconds = 2 / controller.drag.maxRotateSpeed;
  engine::RandomSource random(21);
  for (int level = 1; level <= 500; ++level) {
    // A level's ordinary roads hold at least its rings, apart from those of the flights.
    int rings = 0;
    for (int road = 0; road < 3 || rings < SlimeRoad_Controller::ScoreToEndLevel(level) / 2; ++road) {
      const std::vector<bool> plan = PlanRoadRings(SlimeRoad_RoadGenerator::kBasicParts, random);
      int last = -100;
      for (int i = 0; i < static_cast<int>(plan.size()); ++i) {
        if (!plan[static_cast<size_t>(i)]) continue;
        ASSERT_GE(i, 6) << level;
        ASSERT_EQ(i % 2, 0) << level;
        ASSERT_LT(i + 1, static_cast<int>(plan.size())) << level;
        ASSERT_GE(static_cast<float>(i - last) / piecesASecond, sweepSeconds) << level << ": " << i;
        last = i;
        ++rings;
      }
    }
  }
}

TEST(PlanRoadRingsTest, AQuarterOfTheEvenPiecesThatMayCarryARingDo) {
  engine::RandomSource random(3);
  int rings = 0, roads = 400;
  for (int road = 0; road < roads; ++road) {
    for (const bool ring : PlanRoadRings(50, random)) rings += ring;
  }
  // 22 even pieces from 6 to 48, a quarter drawn, fewer where the one before already has a ring: about 4.4 a road.
  EXPECT_GT(static_cast<float>(rings) / static_cast<float>(roads), 3.8f);
  EXPECT_LT(static_cast<float>(rings) / static_cast<float>(roads), 5);
  EXPECT_EQ(PlanRoadRings(1, random), std::vector<bool>{false});
}

}  // namespace
}  // namespace slime_road
