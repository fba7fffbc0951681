#include <gtest/gtest.h>

#include "minigames/match3/engine/line_mesh.hpp"

namespace match3 {
namespace {

using engine::Vec2;

TEST(Line, AThreadIsAStripOfPairsAcrossItsPointsAndALoopClosesOnTheFirst) {
  // Two points are never curved, whatever the smoothing.
  const LineMesh open = BuildLine({{0, 0}, {4, 0}}, {.smooth = 5, .thickness = 2});
  ASSERT_EQ(open.positions.size(), 4u);
  EXPECT_EQ(open.triangles, (std::vector<Triangle>{{0, 1, 2}, {3, 2, 1}}));
  EXPECT_EQ(open.Indices(), (std::vector<uint32_t>{0, 1, 2, 3, 2, 1}));
  EXPECT_NEAR(open.positions[0].y, 1, 1e-5f);  // a half thickness to each side, the first to the left
  EXPECT_NEAR(open.positions[1].y, -1, 1e-5f);
  EXPECT_NEAR(open.positions[2].y, 1, 1e-5f);
  EXPECT_EQ(open.uvs[3], Vec2(0, 4));  // across, and the distance along
  const LineMesh closed = BuildLine({{0, 0}, {4, 0}}, {.smooth = 5, .thickness = 2, .loop = true});
  EXPECT_EQ(closed.positions.size(), 6u);
  EXPECT_EQ(closed.uvs.back(), Vec2(0, 8));
}

TEST(Line, ACornerWidensByItsMitreAndACurveSamplesEachSegment) {
  // A right angle: the corner's offset is the half thickness over cos 45.
  const LineMesh corner = BuildLine({{0, 0}, {4, 0}, {4, 4}}, {.thickness = 2});
  ASSERT_EQ(corner.positions.size(), 6u);
  EXPECT_NEAR(engine::Length(corner.positions[2] - Vec2(4, 0)), std::sqrt(2.f), 1e-4f);
  const LineMesh curved = BuildLine({{0, 0}, {4, 0}, {4, 4}}, {.smooth = 4, .thickness = 2});
  EXPECT_EQ(curved.positions.size(), 2u * (1 + 2 * 4));
}

TEST(Line, ChainsAndBricksAreAQuadASegment) {
  const std::vector<Vec2> points = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  EXPECT_EQ(BuildLine(points, {.type = ConnectionType::Chain}).triangles.size(), 4u * 2);
  EXPECT_EQ(BuildLine(points, {.type = ConnectionType::Chain, .loop = true}).triangles.size(), 5u * 2);
  EXPECT_EQ(BuildLine(points, {.type = ConnectionType::Brick}).triangles.size(), 2u * 2);
  EXPECT_TRUE(BuildLine({}, {}).positions.empty());
}

}  // namespace
}  // namespace match3
