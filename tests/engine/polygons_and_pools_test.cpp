/*
 * Checks three separate helpers by exact results: which objects a pool hands back, what a merged
 * polygon mesh writes out, and how many pixels a drawn figure covers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/object_pool.hpp"
#include "engine/mesh/polygon_mesh.hpp"
#include "engine/render/bitmap_drawing.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

TEST(ObjectPoolTest, ReusesWhatItKeepsAndRefusesADoubleRelease) {
  int made = 0;
  std::vector<int> discarded;
  ObjectPool<int> pool({.create = [&] { return ++made; },
                        .onTake = {},
                        .onRelease = {},
                        .onDiscard = [&](int object) { discarded.push_back(object); },
                        .maxIdle = 2});
  // The list is evaluated left to right, so 1, 2 and 3 are made, then released in that order. Two
  // fit within maxIdle, and 3 is discarded.
  for (const int object : {pool.Take(), pool.Take(), pool.Take()}) pool.Release(object);
  EXPECT_EQ(discarded, std::vector{3});
  EXPECT_THROW(pool.Release(1), std::logic_error);
  // The last one released comes out first: 2, then 1. The pool is then empty, so create runs again
  // and gives 4.
  EXPECT_EQ((std::array{pool.Take(), pool.Take(), pool.Take()}), (std::array{2, 1, 4}));
}

TEST(PolygonMeshTest, MergedFacesKeepTheirOwnCorners) {
  PolygonMesh square, triangle;
  square.AddFace(std::array{square.AddVertex({0, 0, 0}, {}), square.AddVertex({0, 1, 0}, {}),
                            square.AddVertex({1, 1, 0}, {}), square.AddVertex({1, 0, 0}, {})});
  triangle.AddFace(std::array{triangle.AddVertex({5, 0, 0}, {}), triangle.AddVertex({5, 0, 1}, {}),
                              triangle.AddVertex({6, 0, 0}, {0.5f, 1})});
  EXPECT_THROW(triangle.AddFace(std::array{0u, 1u, 3u}), std::invalid_argument);
  square.Merge(triangle);

  Mesh mesh;
  square.WriteTo(mesh);
  EXPECT_EQ(mesh.Triangles(), (Mesh::Indices{0, 1, 2, 0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(mesh.Positions()[6], Vec3(6, 0, 0));
  EXPECT_EQ(mesh.Uvs()[6], Vec2(0.5f, 1));
  // The normals follow the winding: edges (0, 1, 0) and (1, 1, 0) cross to (0, 0, -1).
  EXPECT_EQ(mesh.Normals()[0], -kForward);
  EXPECT_EQ(mesh.Normals()[6], kUp);
}

TEST(BitmapDrawingTest, FiguresAreWholeAndCutAtTheBorder) {
  // Counts pixels with any alpha, which relies on a new Image being fully transparent.
  const auto inked = [](auto draw) {
    Texture texture(Image(10, 10));
    draw(texture);
    return std::ranges::count_if(texture.Pixels().Pixels(), [](Color32 pixel) { return pixel.a > 0; });
  };
  // The line is steeper than it is wide, so it inks one pixel in each row from 1 to 8.
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawLine(t, {4, 8}, {2, 1}, kWhite); }), 8);
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawLine(t, {-5, -5}, {20, 20}, kWhite); }), 10);
  // Rows of 1, 3, 5, 3 and 1 pixels; at the corner below, only 3, 2 and 1 of them remain.
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawFilledCircle(t, {5, 5}, 2, kWhite); }), 13);
  EXPECT_EQ(inked([](Texture& t) { BitmapDrawing::DrawFilledCircle(t, {0, 0}, 2, kWhite); }), 6);
}

}  // namespace
}  // namespace engine
