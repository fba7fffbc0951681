/*
 * Checks the geometry of the ice plate without a scene: holes cut from a tree of cells, their
 * rounded rims, pieces lifted out and the facet shapes. Meshes are judged mainly by a Tally of
 * their flat top area and of the skirt faces at their edges. Cut keeps the order of calls in one
 * place: cut out, adjust the borders of the edges that came back, then read the facet.
 */
#include <gtest/gtest.h>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_mesh.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/facet_utilities.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/hyper_space.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"

namespace RuzEroded {
namespace {

using namespace FacetUtilities;

struct Tally {
  float area = 0;  // of the top
  int skirts = 0;
};

// The top lies at exactly y = 0, so one corner off that height makes a face a skirt, which counts
// but adds no area. Winding may go either way, hence the absolute value.
Tally TallyOf(const PolygonMesh& mesh) {
  Tally tally;
  for (int face = 0; face < mesh.FaceCount(); ++face) {
    Polygon outline;
    bool isSkirt = false;
    for (const uint32_t corner : mesh.Face(face)) {
      const Vec3 at = mesh.Vertices()[corner].position;
      outline.emplace_back(at.x, at.z);
      isSkirt |= at.y != 0;
    }
    tally.skirts += isSkirt;
    tally.area += isSkirt ? 0 : std::abs(Outline::SignedArea(outline));
  }
  return tally;
}

// 8 x 8 cells, each of area 1.
class PlateGridTest : public testing::Test {
 protected:
  // Centre of a cell in plate coordinates, which run from -1 to 1 whatever the plate's size:
  // column 2 gives 2.5 / 4 - 1 = -0.375.
  static Vec2 Cell(int column, int row) { return (Vec2(column, row) + 0.5f) / 4.f - 1.f; }
  // From the middle of one cell to that of another.
  static Bounds Span(Vec2 from, Vec2 to) { return {{from - 0.01f, 0}, {to + 0.01f, 0}}; }

  // A plate with nothing left has a null facet, which counts as an empty tally.
  Tally Cut(const Bounds& box) {
    HyperSpace::List edges;
    grid.CutOut(box, edges);
    HyperSpace::AdjustBorders(edges);
    return grid.GetFacet() ? TallyOf(*grid.GetFacet()) : Tally();
  }

  // Splitting by 2 and then by 4 gives 8 cells a side, so a plate 8 wide has cells of area 1.
  HyperSpace grid{Vec2(8), Vec2(0), Vec2(2), std::vector{2, 4}};
};

TEST_F(PlateGridTest, AHoleIsRoundedAndRimmedAcrossTheSquaresOfTheTree) {
  EXPECT_EQ(grid.GetFacet()->FaceCount(), 1);
  // Columns 2 to 5 straddle the middle of the plate, where the first split runs, so the rim has to
  // join across branches of the tree.
  const Tally left = Cut(Span(Cell(2, 2), Cell(5, 5)));
  // Twelve cells go. The four corners stay, less the half that faced the hole; each side has two cells' skirts.
  EXPECT_NEAR(left.area, 64 - 12 - 4 * 0.5f, 1e-4);
  EXPECT_EQ(left.skirts, 4 + 4 * 2);
  // A corner cell that lost half its area still counts as ice.
  EXPECT_TRUE(grid.HasIceAt(Cell(2, 2)));
  EXPECT_FALSE(grid.HasIceAt(Cell(2, 3)));
}

TEST_F(PlateGridTest, ACellKeepsItsFirstBorder) {
  Cut(Span(Cell(2, 2), Cell(2, 2)));
  // Cutting the same cell again must not add skirts. In the next cut, cells (2, 3) and (3, 2) each
  // touch both holes; losing half of each would leave 61 instead of 62.
  EXPECT_EQ(Cut(Span(Cell(2, 2), Cell(2, 2))).skirts, 4);
  // The two cells between the holes would otherwise lose their corners.
  EXPECT_NEAR(Cut(Span(Cell(3, 3), Cell(3, 3))).area, 62, 1e-4);
}

TEST_F(PlateGridTest, ALoosePieceLeavesThePlate) {
  HyperSpace::List taken;
  grid.GetAll(Span(Cell(2, 2), Cell(4, 4)), taken);
  const Tally piece = TallyOf(HyperSpace::GetMeshFromArea(taken));
  // Nine cells with their four corners halved make 7. The plate itself loses all nine whole.
  EXPECT_NEAR(piece.area, 9 - 4 * 0.5f, 1e-4);
  EXPECT_EQ(piece.skirts, 8);
  EXPECT_NEAR(TallyOf(*grid.GetFacet()).area, 64 - 9, 1e-4);

  taken.clear();
  // These cells went with the first piece, so nothing can be taken twice.
  grid.GetAll(Span(Cell(3, 3), Cell(4, 4)), taken);
  EXPECT_TRUE(taken.empty());
}

TEST_F(PlateGridTest, NothingIsLeftOfAPlateThatIsAllCutOut) {
  // Each box covers half the plate and reaches 0.01 beyond it on every side, so no sliver stays at
  // the seam or the edge.
  Cut(BoxAround({-0.5f, 0}, {1.02f, 2.02f, 0}));
  Cut(BoxAround({0.5f, 0}, {1.02f, 2.02f, 0}));
  EXPECT_EQ(grid.GetFacet(), nullptr);
  EXPECT_THROW(HyperSpace(Vec2(8), Vec2(0), Vec2(2), std::vector{4, 1}), std::invalid_argument);
}

TEST(BorderShapeTest, ACellLosesWhatLiesTowardsItsOpenSides) {
  // Indexed by the mask of open sides: 1 is +x, 2 is -x, 4 is +z and 8 is -z. Mask 5 opens two
  // adjacent sides and halves the cell; mask 3 opens opposite sides and keeps its full area.
  constexpr float kAreas[] = {1, 1, 1, 1, 1, 0.5f, 0.5f, 0.7f, 1, 0.5f, 0.5f, 0.7f, 1, 0.7f, 0.7f, 0.92f};
  constexpr int kSkirts[] = {0, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 3, 1, 3, 3, 8};
  for (int mask = 0; mask < 16; ++mask) {
    SCOPED_TRACE(mask);
    const PolygonMesh shape = CreateBorderShape(BoxAround({}, {1, 1, 0}), static_cast<Direction>(mask), Vec2(2));
    EXPECT_NEAR(TallyOf(shape).area, kAreas[mask], 1e-5);
    EXPECT_EQ(TallyOf(shape).skirts, kSkirts[mask]);

    // Opposite sides cancel out: mask 7 gives (0, 0, 1). Where a direction remains, the lowered
    // vertices must lean towards it; masks 0, 3, 12 and 15 have none.
    const Vec3 open((mask & 1) - (mask >> 1 & 1), 0, (mask >> 2 & 1) - (mask >> 3 & 1));
    Vec3 skirt;
    for (const auto& vertex : shape.Vertices()) skirt += vertex.position.y < 0 ? vertex.position : Vec3();
    EXPECT_TRUE(open == Vec3() || glm::dot(open, skirt) > 0);
  }
}

TEST(FacetTest, APieceLiesAndIsTexturedWhereItWasInThePlate) {
  Bounds box;
  const PolygonMesh piece = CreateVShape({{-1, 1}, {1, -1}, {0, -1}}, kPlateSize, box, {}, 0.2f);
  // The top triangle and one skirt for each of its three edges.
  EXPECT_EQ(piece.FaceCount(), 4);
  EXPECT_EQ(box.Size(), Vec3(2, 2, 0));
  // The plate spans 10, so -1 becomes -5. The texture's v runs against z: the corner at z = 1 gets
  // v = 0.
  EXPECT_EQ(piece.Vertices()[0].position, Vec3(-5, 0, 5));
  EXPECT_EQ(piece.Vertices()[0].uv, Vec2(0, 0));
  EXPECT_EQ(piece.Vertices()[1].uv, Vec2(1, 1));
}

TEST(FacetTest, OnlyALopsidedQuadIsHalved) {
  Polygon first, second;
  ASSERT_TRUE(TrySplitQuads({{0, 0}, {1, 0}, {1.4f, 1}, {0, 1}}, first, second));
  // The two halves must add up to the trapezoid, (1 + 1.4) / 2 = 1.2. With 1.25 in place of 1.4
  // the quad is left alone and both outputs are emptied.
  EXPECT_NEAR(std::abs(Outline::SignedArea(first)) + std::abs(Outline::SignedArea(second)), 1.2f, 1e-5);
  EXPECT_FALSE(TrySplitQuads({{0, 0}, {1, 0}, {1.25f, 1}, {0, 1}}, first, second));
  EXPECT_TRUE(first.empty() && second.empty());
}

TEST(IceMeshTest, JoiningCellsNeitherFillsAHoleNorOpensOne) {
  HyperSpace grid(kPlateSize, Vec2(0), Vec2(2), std::vector{40});
  for (const Vec2& place : {Vec2(0.11f, 0.32f), Vec2(-0.23f, 0.21f), Vec2(0.02f, -0.57f)}) {
    HyperSpace::List edges;
    grid.CutOut(BoxAround(place, {0.3f, 0.33f, 0}), edges);
    HyperSpace::AdjustBorders(edges);
  }
  Mesh slab, dressed;
  grid.GetFacet()->WriteTo(slab);
  DressSlab(slab, false, dressed);
  float area = 0;
  const Mesh::Indices& corners = dressed.Triangles(kTop);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const auto at = [&](int corner) { return dressed.Positions()[corners[i + corner]]; };
    // Half the length of the cross product is a triangle's area. A filled hole would change the
    // sum by far more than the 0.4 allowed.
    area += Length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2;
  }
  EXPECT_NEAR(area, TallyOf(*grid.GetFacet()).area, 0.4f);  // each hole takes about 2.4
}

}  // namespace
}  // namespace RuzEroded
