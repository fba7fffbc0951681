#include <gtest/gtest.h>

#include "minigames/match3/engine/slot_renderer.hpp"

namespace match3 {
namespace {

constexpr float kS = 0.7f;

TEST(Region, ASingleCellIsFramedByFourStripsAndFourOuterCorners) {
  const RegionMesh mesh = BuildRegion({{2, 3}}, RegionArt::Frame(0.2f), kS);
  EXPECT_EQ(mesh.cellFaces, 1);
  EXPECT_EQ(mesh.cornerPieces, 4);
  EXPECT_EQ(mesh.innerCorners, 0);
  EXPECT_EQ(mesh.straightPieces, 4);
  EXPECT_EQ(mesh.triangles.size(), 9u * 6);
  ASSERT_EQ(mesh.regionPoints, 4);
  for (int p = 0; p < mesh.regionPoints; ++p) {
    EXPECT_EQ(mesh.uv2[p], engine::Vec2(-1, 0)) << "inside";
    EXPECT_FLOAT_EQ(mesh.uv1[p].x, mesh.positions[p].x / kS);
  }
  // Every border point lies outside the cell, within the rim's reach.
  for (size_t p = mesh.regionPoints; p < mesh.positions.size(); ++p) {
    const engine::Vec2 at = mesh.positions[p] / kS;
    EXPECT_GE(at.x, 2 - 0.2f - 1e-4f);
    EXPECT_LE(at.x, 3 + 0.2f + 1e-4f);
    EXPECT_GE(at.y, 3 - 0.2f - 1e-4f);
    EXPECT_LE(at.y, 4 + 0.2f + 1e-4f);
    EXPECT_GE(mesh.uv2[p].x, 0);
  }
}

TEST(Region, CellsTouchingAtACornerShareItOrSplitWhenTheOutlineIsPulledIn) {
  const std::vector<Int2> diagonal = {{0, 0}, {1, 1}};
  const RegionMesh welded = BuildRegion(diagonal, RegionArt::Frame(0.2f), kS);
  EXPECT_EQ(welded.regionPoints, 7) << "one shared corner";
  EXPECT_EQ(welded.innerCorners, 2) << "in the two empty cells beside the contact";
  EXPECT_EQ(welded.cornerPieces, 8);
  RegionArt pulled = RegionArt::Frame(0.2f);
  pulled.offsetLeft = pulled.offsetRight = pulled.offsetTop = pulled.offsetBottom = 0.05f;
  const RegionMesh split = BuildRegion(diagonal, pulled, kS);
  EXPECT_EQ(split.regionPoints, 8);
  EXPECT_EQ(split.innerCorners, 0);
  EXPECT_EQ(split.cornerPieces, 8) << "four outer corners each";
  // Pulled in: the first cell's right edge stands at 1 - 0.05 cells.
  EXPECT_NEAR(split.positions[1].x / kS, 0.95f, 1e-5f);
}

TEST(Region, AnLHasOneInnerCornerInItsNotchAndNoneWhereAStripRunsOn) {
  const RegionMesh mesh = BuildRegion({{0, 0}, {1, 0}, {0, 1}}, RegionArt::Frame(0.2f), kS);
  EXPECT_EQ(mesh.innerCorners, 1);
  EXPECT_EQ(mesh.cornerPieces, 6);
  EXPECT_EQ(mesh.straightPieces, 8);
  EXPECT_EQ(BuildRegion({}, RegionArt::Frame(0.2f), kS).triangles.size(), 0u);
}

TEST(Region, RectanglesAreAskedForWithTheRightKindOfSide) {
  const RegionArt art = RegionArt::Frame(0.2f);
  EXPECT_THROW(CornerRect(art, Side::Top, true), std::invalid_argument);
  EXPECT_THROW(BorderRect(art, Side::TopLeft), std::invalid_argument);
  EXPECT_NE(CornerRect(art, Side::TopRight, true), CornerRect(art, Side::TopRight, false));
}

}  // namespace
}  // namespace match3
