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

// A run of walls gets caps at its two ends only; an L of a lying and an upright wall shares the cap at its bend.
TEST(Walls, CapsGoWhereARunEnds) {
  const BorderArt art = BorderArt::Walls();
  const BorderMesh run = BuildBorder({}, {{1, 2}, {2, 2}, {3, 2}}, art, kS);
  EXPECT_EQ(run.walls, 3);
  EXPECT_EQ(run.caps, 2);
  ASSERT_EQ(run.positions.size(), 4u * 5);
  ASSERT_EQ(run.triangles.size(), 6u * 5);
  // The first wall lies along the bottom edge of cell (1, 2), centred on it; the caps at x 1 and 4 on that line.
  const auto center = [&](int quad) { return (run.positions[4 * quad] + run.positions[4 * quad + 3]) / 2.f / kS; };
  EXPECT_NEAR(center(0).x, 1.5f, 1e-5f);
  EXPECT_NEAR(center(0).y, 2, 1e-5f);
  EXPECT_NEAR(center(3).x, 1, 1e-5f);
  EXPECT_NEAR(center(4).x, 4, 1e-5f);
  // v is flipped: a quad's bottom row samples its rectangle's top.
  EXPECT_FLOAT_EQ(run.uv1[0].y, 1 - art.hB.yMax);

  const BorderMesh bend = BuildBorder({{2, 2}}, {{1, 2}}, art, kS);
  EXPECT_EQ(bend.caps, 3) << "(1, 2), the shared (2, 2), and (2, 3)";
  BorderArt bare = art;
  bare.corners = false;
  bare.vBorderScale = engine::Vec2(0, 1);
  const BorderMesh none = BuildBorder({{2, 2}}, {{1, 2}}, bare, kS);
  EXPECT_EQ(none.walls, 1) << "an upright wall of no width is not drawn";
  EXPECT_EQ(none.caps, 0);
}

}  // namespace
}  // namespace match3
