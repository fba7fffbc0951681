/*
 * Checks the tower's building blocks without loading a scene: ring plans, the reading of widths,
 * the rules by level and the wedge mesh. For the plans, the rules give a tower's height and each
 * ring's position and danger, and a single planner turns these into partsList. Its widths must be
 * read first, and it is reused for every ring, so anything it carries over is tested too.
 */
#include <algorithm>

#include "engine/assets/data.hpp"
#include "engine/render/mesh.hpp"
#include "minigames/arcade/helix/helix_rules.hpp"
#include "minigames/arcade/helix/measures.hpp"
#include "minigames/arcade/helix/mesh_generator.hpp"
#include "support/engine_test.hpp"

namespace helix {
namespace {

using TowerPlanTest = EngineTest;

TEST_F(TowerPlanTest, EveryRingOfFiveHundredLevelsClosesAndLetsTheBallThrough) {
  RingPlanner planner;
  planner.ReadWidths(Data::Load("helix/tower"), kNarrowestGap);
  int swinging = 0, lateRings = 0;
  for (int level = 1; level <= 500; ++level) {
    const int height = rules::TowerHeight(15, level);
    for (int block = 0; block < height; ++block) {
      const PositionInfo position = rules::PositionOf(block, height);
      const float danger = rules::Danger(level, block);
      planner.PlanRing(rules::ChancesFor(position, danger), position, danger);

      int free = 36, widestGap = 0;
      bool isDeadly = false;
      for (const Part& part : planner.partsList) {
        ASSERT_GT(part.angleUnit, 0);
        // Each part's offset must be the units still free before it is placed. Widths of 6 and 10
        // have offsets 36 and 30, and leave 20 for the parts that follow.
        ASSERT_EQ(part.angleOffsetUnit, std::exchange(free, free - part.angleUnit));
        if (part.typePart == TypePart::Empty) widestGap = std::max(widestGap, part.angleUnit);
        isDeadly |= part.typePart == TypePart::Death;
        swinging += level >= 200 && part.isRotate;
      }
      ASSERT_EQ(free, 0);
      const bool isFinish = block == height - 1;
      // A unit is 10 degrees, so every ring but the closed finish has a gap of at least 50.
      ASSERT_TRUE(isFinish ? widestGap == 0 : widestGap >= 5) << level << ": " << block;
      ASSERT_FALSE(isDeadly && (isFinish || block == 0));
      lateRings += level >= 200 && block > 0 && !isFinish;
    }
  }
  EXPECT_NEAR(swinging * 100.0 / lateRings, 20, 1);
}

TEST_F(TowerPlanTest, TheTypeJustPlacedIsDrawnAtThreeTenthsOfItsWeight) {
  int deadly = 0;
  for (int i = 0; i < 6500; ++i) deadly += RingPlanner::GetRandomIndex({0, 1, 1}, TypePart::Death) == TypePart::Death;
  // The repeated type weighs 0.3 against 1 for the other, a share of 3 in 13, and so 1500 of 6500
  // draws.
  EXPECT_NEAR(deadly, 1500, 100);
}

TEST_F(TowerPlanTest, WidthsThatWouldHangOrTrapTheBallAreRefused) {
  const auto read = [](std::string_view gap, std::string_view others) {
    const auto text = fmt::format(R"({{"anglePerUnit": 10, "parts": [{}, {}]}})", gap, others);
    RingPlanner().ReadWidths(Data::Parse(text, "tower"), 40);
  };
  constexpr std::string_view kGap = R"({"min": 4, "below": 6})";
  constexpr std::string_view kFloors = R"({"min": 1, "below": 2}, {"min": 1, "below": 2})";
  EXPECT_NO_THROW(read(kGap, kFloors));
  // Three units of 10 degrees make 30, under the 40 asked for, while the accepted minimum of 4
  // just meets it. Below, a width of 0 is refused, as it would never fill a ring, and so is a list
  // with one kind of floor missing.
  EXPECT_THROW(read(R"({"min": 3, "below": 6})", kFloors), DataError);
  EXPECT_THROW(read(kGap, R"({"min": 0, "below": 1}, {"min": 1, "below": 2})"), DataError);
  EXPECT_THROW(read(kGap, R"({"min": 1, "below": 2})"), DataError);
}

TEST_F(TowerPlanTest, TowersGrowAndInterstitialsComeByTheLevel) {
  // The height stops growing at 62, and the largest level must give the same without overflowing
  // on the way.
  for (const auto& [level, height] : {std::pair{1, 15}, {10, 20}, {50, 40}, {100, 52}, {200, 62}, {INT32_MAX, 62}}) {
    EXPECT_EQ(rules::TowerHeight(15, level), height) << level;
  }
  for (const int won : {3, 6, 8, 48, 50, 51}) EXPECT_TRUE(rules::HasInterstitialAfter(won)) << won;
  for (const int won : {1, 2, 4, 7, 9, 49}) EXPECT_FALSE(rules::HasInterstitialAfter(won)) << won;
}

TEST_F(TowerPlanTest, AWedgeIsClosedAndFacesOutwards) {
  const MeshPtr wedge = WedgeMesh(3, 10, 2);
  // The counts fit three closed prisms, one for each 10 degrees: two triangles and three
  // four-cornered sides have 18 vertices and 8 triangles, so 54 vertices and 72 indices in all.
  EXPECT_EQ(wedge->VertexCount(), 54);
  const Mesh::Indices& corners = wedge->Triangles();
  ASSERT_EQ(corners.size(), 72u);
  // Measured from a point off every face, so that each missing or turned triangle changes the sum.
  const auto at = [&](size_t i) { return wedge->Positions()[corners[i]] - Vec3(0.3f, 0.2f, -0.7f); };
  float volume = 0;
  for (size_t i = 0; i < corners.size(); i += 3) volume += glm::dot(at(i), glm::cross(at(i + 1), at(i + 2))) / 6;
  // Each slice has an area of sin(10°) / 2 and a height of 2. The sum is signed, so triangles that
  // face inwards would make it negative.
  EXPECT_NEAR(volume, 3 * std::sin(10 * kDegToRad), 1e-4f);
}

}  // namespace
}  // namespace helix
