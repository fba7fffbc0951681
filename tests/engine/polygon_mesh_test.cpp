/*
 * Builds a square and a triangle, merges them and checks the indices, corners and normals that
 * reach the Mesh.
 */
#include "engine/mesh/polygon_mesh.hpp"

#include <gtest/gtest.h>

#include <array>

#include "engine/render/mesh.hpp"

namespace engine {
namespace {

TEST(PolygonMeshTest, MergedFacesKeepTheirOwnCorners) {
  PolygonMesh square, triangle;
  square.AddFace(std::array{square.AddVertex({0, 0, 0}, {}), square.AddVertex({0, 1, 0}, {}),
                            square.AddVertex({1, 1, 0}, {}), square.AddVertex({1, 0, 0}, {})});
  triangle.AddFace(std::array{triangle.AddVertex({5, 0, 0}, {}), triangle.AddVertex({5, 0, 1}, {}),
                              triangle.AddVertex({6, 0, 0}, {0.5f, 1})});
  // Vertex 3 does not exist among three, and the refused face must leave no indices behind.
  EXPECT_THROW(triangle.AddFace(std::array{0u, 1u, 3u}), std::invalid_argument);
  square.Merge(triangle);

  Mesh mesh;
  square.WriteTo(mesh);
  // The square fans out from its first corner; the triangle's 0, 1, 2 move up by the square's four
  // vertices.
  EXPECT_EQ(mesh.Triangles(), (Mesh::Indices{0, 1, 2, 0, 2, 3, 4, 5, 6}));
  EXPECT_EQ(mesh.Positions()[6], Vec3(6, 0, 0));
  EXPECT_EQ(mesh.Uvs()[6], Vec2(0.5f, 1));
  EXPECT_EQ(mesh.Normals()[0], -kForward);
  EXPECT_EQ(mesh.Normals()[6], kUp);
}

}  // namespace
}  // namespace engine
