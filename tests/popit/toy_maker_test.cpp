/*
 * Checks the toy and skin data together with the geometry, meshes, pictures and texture
 * coordinates made from them. Most tests take a design through LayOut, which gives the outline and
 * bubble centres, and hand the result to the mesh or texture functions. The meshes are then
 * measured by area and position, not compared with stored copies, so a change of triangulation
 * alone does not fail them.
 */
#include "toys/popit_slimeshop/popit/toy_maker.hpp"

#include <gtest/gtest.h>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"
#include "toys/popit_slimeshop/popit/toy_list.hpp"
#include "toys/popit_slimeshop/popit/toy_pictures.hpp"

namespace PopIt {
namespace {

// Adds up the triangles whose three corners all lie on the plane at z, so side walls and slopes
// are left out. Each counts as half the length of its cross product, which has no sign:
// overlapping triangles make the sum too large and gaps make it too small, whatever their winding.
float FaceArea(const Mesh& mesh, float z) {
  float area = 0;
  const auto& p = mesh.Positions();
  const auto corners = mesh.AllTriangles();
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 a = p[corners[i]], b = p[corners[i + 1]], c = p[corners[i + 2]];
    if (std::abs(a.z - z) > 1e-4f || std::abs(b.z - z) > 1e-4f || std::abs(c.z - z) > 1e-4f) continue;
    area += glm::length(glm::cross(b - a, c - a)) / 2;
  }
  return area;
}

// Spread between the strongest and weakest channel, as a share of the strongest: {1, 0.5, 0.5}
// gives 0.5 and any grey gives 0. Black is answered with 0 to avoid dividing by zero.
float Saturation(Color color) {
  const float high = std::max({color.r, color.g, color.b}), low = std::min({color.r, color.g, color.b});
  return high > 0 ? (high - low) / high : 0;
}

// A patterned skin is no pastel wash beside a toy's own look: the toy wears a skin darker than its own picture, and a
// pale ground then reads as grey. Its picture is, pixel for pixel, at least two thirds as saturated as the toys' own
// colours are on average.
TEST(ToyMakerTest, EverySkinIsAboutAsColourfulAsTheToysOwnLooks) {
  float own = 0;
  int count = 0;
  for (const ToyDescription& toy : LoadToyList()) {
    for (const Color& color : toy.design.colors) {
      // The average runs over colours, not toys, so a toy with six colours weighs twice as much as
      // one with three.
      own += Saturation(color);
      ++count;
    }
  }
  ASSERT_GT(count, 0);
  own /= static_cast<float>(count);
  for (const SkinDescription& skin : LoadSkinList()) {
    if (skin.pattern == SkinPattern::Own) continue;
    SCOPED_TRACE(skin.name);
    const Image picture = SkinPicture(skin, 128, 64);
    float sum = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) sum += Saturation(picture.Get(x, y).ToColor());
    }
    EXPECT_GE(sum / static_cast<float>(picture.Width() * picture.Height()), own * 2 / 3);
  }
}

TEST(ToyMakerTest, EveryToyHasItsBubblesInRowOrderWithHolesCutCleanlyOnBothFaces) {
  const auto toys = LoadToyList();
  ASSERT_GE(toys.size(), 10u);
  for (const ToyDescription& toy : toys) {
    SCOPED_TRACE(toy.design.name);
    const ToyGeometry geometry = LayOut(toy.design);
    EXPECT_GE(geometry.bubbles.size(), 36u);
    EXPECT_LE(geometry.bubbles.size(), 64u);
    for (size_t i = 1; i < geometry.bubbles.size(); ++i) {
      const Vec2 a = geometry.bubbles[i - 1], b = geometry.bubbles[i];
      // The comparison is strict, so two bubbles at one place fail too. Bubbles of a row must
      // share exactly the same y, as a rounding difference would split the row.
      EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
    }
    // Each face is the outline less the holes: no gaps and no overlaps.
    const float expected =
        std::abs(Outline::SignedArea(geometry.outline)) -
        geometry.bubbles.size() * glm::pi<float>() * ToyGeometry::kBubbleRadius * ToyGeometry::kBubbleRadius;
    // The expected area takes the holes as true circles. A hole built from straight edges removes
    // slightly less than that, which the one per cent tolerance allows for.
    const MeshPtr board = BoardMesh(geometry);
    EXPECT_NEAR(FaceArea(*board, -ToyGeometry::kThickness / 2), expected, expected * 0.01f);
    EXPECT_NEAR(FaceArea(*board, ToyGeometry::kThickness / 2), expected, expected * 0.01f);
  }
  // The first toy is the tutorial's: bubbles 30 to 35 make one row.
  const ToyGeometry first = LayOut(toys.front().design);
  ASSERT_GE(first.bubbles.size(), 36u);
  for (int i = 30; i <= 35; ++i) EXPECT_EQ(first.bubbles[i].y, first.bubbles[30].y);
  // With bubble 29 on another row, 30 has to be the start of its row and not a place in the middle
  // of a longer one.
  EXPECT_NE(first.bubbles[29].y, first.bubbles[30].y);
}

TEST(ToyMakerTest, ABubbleStandsOutOfTheFrontAndItsBlendShapeCarriesItOutOfTheBack) {
  const ToyGeometry toy = LayOut({.name = "test", .shape = BoardShape::Square, .columns = 6, .rows = 6, .colors = {}});
  const MeshPtr bubble = BubbleMesh(toy, toy.bubbles[7]);
  ASSERT_EQ(bubble->blendShapes.size(), 1u);
  const auto& through = bubble->blendShapes[0];
  float top = 0, bottom = 0;
  for (int i = 0; i < bubble->VertexCount(); ++i) {
    // The blend shape stores offsets, not positions, so the pushed-through place of a vertex is
    // its front place plus the offset. The front faces negative z, which is why the top of the
    // dome is the minimum.
    const Vec3 front = bubble->Positions()[i], back = front + through.positions[i];
    EXPECT_LE(front.z, -ToyGeometry::kThickness / 2 + 1e-5f);
    EXPECT_GE(back.z, ToyGeometry::kThickness / 2 - 1e-5f);
    EXPECT_NEAR(back.x, front.x, 1e-6);
    top = std::min(top, front.z);
    bottom = std::max(bottom, back.z);
    // Vertices are measured from the bubble's own centre, so the length of x and y alone is the
    // distance from its axis.
    EXPECT_LE(glm::length(Vec2(front)), ToyGeometry::kBubbleRadius + 1e-5f);
  }
  EXPECT_NEAR(top, -ToyGeometry::kThickness / 2 - ToyGeometry::kDomeHeight, 1e-4);
  EXPECT_NEAR(bottom, ToyGeometry::kThickness / 2 + ToyGeometry::kDomeHeight, 1e-4);
}

TEST(ToyMakerTest, TheTwoFacesShareOneAtlasMirroredSoTheBackReadsFromBehind) {
  const ToyGeometry toy = LayOut({.name = "test", .shape = BoardShape::Round, .columns = 8, .rows = 8, .colors = {}});
  const Vec2 left{toy.low.x + 0.1f, 0}, right{toy.high.x - 0.1f, 0};
  // Along x the front's coordinate rises while the back's falls, and the two faces keep to
  // separate halves of the atlas, divided at 0.5.
  EXPECT_LT(FrontTextureCoord(toy, left).x, FrontTextureCoord(toy, right).x);
  EXPECT_GT(BackTextureCoord(toy, left).x, BackTextureCoord(toy, right).x);
  for (const Vec2& p : {left, right}) {
    EXPECT_LT(FrontTextureCoord(toy, p).x, 0.5f);
    EXPECT_GT(BackTextureCoord(toy, p).x, 0.5f);
  }
}

TEST(ToyMakerTest, ClippingAConcavePolygonKeepsOnlyWhatLiesInTheBox) {
  const std::vector<Vec2> notch{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};  // a V cut into the top
  // The V reaches down only to y = 1, so the box below it is completely filled: 4 by 1.
  EXPECT_NEAR(std::abs(Outline::SignedArea(ClipToBox(notch, {0, 0}, {4, 1}))), 4, 1e-4);
  // At x = 1 and x = 3 the V's edges stand at y = 2.5. The area is thus a 2 by 1 base plus two
  // triangles, each 1 wide and 1.5 high: 3.5 in all.
  EXPECT_NEAR(std::abs(Outline::SignedArea(ClipToBox(notch, {1, 0}, {3, 4}))), 2 + 2 * 1.5f * 0.5f, 1e-3);
  EXPECT_TRUE(ClipToBox(notch, {5, 5}, {6, 6}).empty());
}

}  // namespace
}  // namespace PopIt
