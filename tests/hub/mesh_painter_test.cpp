#include "hub/paint/mesh_painter.hpp"

#include <gtest/gtest.h>

#include "engine/physics3d/physics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "support/engine_test.hpp"

namespace hub {
namespace {

constexpr Color32 kPaper{255, 255, 255};
constexpr Brush kRed{.color = {220, 20, 20, 255}, .radius = 6, .strength = 0.05f, .isAdditive = false};

// Two squares side by side, facing -z, that wear the left and the right half of the canvas the other way round:
// the square on the left shows the right half. Between them the atlas has a seam.
std::shared_ptr<Mesh> TwoSquares() {
  auto mesh = std::make_shared<Mesh>();
  const auto square = [&](float left, float uLeft) {
    const uint32_t a = mesh->AddVertex({left, -1, 0}, {0, 0, -1}, {uLeft, 0});
    const uint32_t b = mesh->AddVertex({left, 1, 0}, {0, 0, -1}, {uLeft, 1});
    const uint32_t c = mesh->AddVertex({left + 2, 1, 0}, {0, 0, -1}, {uLeft + 0.5f, 1});
    const uint32_t d = mesh->AddVertex({left + 2, -1, 0}, {0, 0, -1}, {uLeft + 0.5f, 0});
    mesh->AddQuad(a, b, c, d);
  };
  square(-2, 0.5f);
  square(0, 0);
  return mesh;
}

class MeshPainterTest : public EngineTest {
 protected:
  MeshPainterTest() {
    canvas.Reset(Image(200, 100, kPaper));
    mesh = TwoSquares();
    root->AddChild("toy")->Add<MeshCollider>()->SetMesh(mesh);
    root->AddChild("box", {3, 0, 5})->Add<BoxCollider>();
  }

  static RaycastHit Cast(float x, float y) { return Physics::Raycast(Ray{{x, y, -3}, {0, 0, 1}}); }
  bool Painted(Vec2 at) const { return canvas.At(at) != kPaper; }

  Handle<Node> root = Node::Create("root");
  std::shared_ptr<Mesh> mesh;
  Canvas canvas;
  MeshPainter painter{canvas};
};

TEST_F(MeshPainterTest, AHitLandsAtItsTextureCoordinateAndOnlyMeshesCarryOne) {
  const RaycastHit hit = Cast(-1.5f, 0.5f);  // a quarter into the left square, three quarters up
  ASSERT_TRUE(hit);
  const auto at = CanvasPointOfHit(hit, canvas.Size());
  ASSERT_TRUE(at);
  EXPECT_NEAR(at->x, 125, 0.5);
  EXPECT_NEAR(at->y, 75, 0.5);
  EXPECT_TRUE(painter.Dab(hit, kRed));
  EXPECT_TRUE(Painted({125, 75}));
  EXPECT_FALSE(Painted({25, 75}));

  const RaycastHit box = Physics::Raycast(Ray{{3, 0, -3}, {0, 0, 1}});  // misses the squares, meets the box
  EXPECT_TRUE(box);
  EXPECT_FALSE(painter.Dab(box, kRed));
  EXPECT_FALSE(painter.Stamp(RaycastHit{}, Image(4, 4, Color32{0, 0, 0})));
}

TEST_F(MeshPainterTest, AStrokeFillsTheWayBetweenItsPointsButNotAcrossASeam) {
  std::optional<Stroke> stroke;
  EXPECT_TRUE(painter.StrokeTo(stroke, Cast(0.2f, 0), kRed));
  EXPECT_TRUE(painter.StrokeTo(stroke, Cast(0.8f, 0), kRed));
  EXPECT_TRUE(Painted({10, 50}));  // half way along, on the right square's half of the canvas
  EXPECT_FALSE(painter.StrokeTo(stroke, Cast(9, 0), kRed));
  ASSERT_TRUE(stroke);

  // Over the middle of the toy the picture jumps from the left half's start to the right half's end.
  EXPECT_TRUE(painter.StrokeTo(stroke, Cast(-0.2f, 0), kRed));
  EXPECT_FALSE(Painted({100, 50}));
  EXPECT_FALSE(Painted({60, 50}));
  EXPECT_TRUE(Painted({195, 50}));
}

TEST_F(MeshPainterTest, APointOffTheSurfaceTakesTheNearestTextureCoordinate) {
  struct Case {
    Vec3 point;
    Vec2 expected;
  };
  for (const auto& [point, expected] : {
           Case{{1, 0, -4}, {0.25f, 0.5f}},     // in front of the right square
           Case{{-9, 0.5f, 0}, {0.5f, 0.75f}},  // beyond the left edge
           Case{{3, 3, 1}, {0.5f, 1}},          // off the right square's top right corner
       }) {
    SCOPED_TRACE(testing::Message() << point.x << ' ' << point.y << ' ' << point.z);
    const auto textureCoord = TextureCoordNearest(*mesh, point);
    ASSERT_TRUE(textureCoord);
    EXPECT_NEAR(textureCoord->x, expected.x, 1e-4);
    EXPECT_NEAR(textureCoord->y, expected.y, 1e-4);
  }
  EXPECT_FALSE(TextureCoordNearest(Mesh{}, {0, 0, 0}));

  EXPECT_TRUE(painter.StampNear(*mesh, {1, 0, -4}, Image(6, 6, Color32{0, 0, 255})));
  EXPECT_EQ(canvas.At({50, 50}), (Color32{0, 0, 255}));
  EXPECT_EQ(CanvasPointOfTextureCoord({1.25f, -0.25f}, {200, 100}), Vec2(50, 75));
}

}  // namespace
}  // namespace hub
