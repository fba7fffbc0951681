/*
 * Measures generated meshes against exact geometry. Each solid's triangles are summed into a
 * signed volume and compared with its formula, and their normals are checked along the way; a last
 * test checks by its bounds where a ring sector lies.
 */
#include "engine/mesh/shapes.hpp"

#include <gtest/gtest.h>

#include "engine/mesh/outline.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

// A hole, or a face turned inside out, shows in the enclosed volume; a wrong normal, against its own triangle.
TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
  const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    MeshPtr mesh;
    // The ideal volume. For the rounded box that is a core of 1, six slabs making 3, twelve
    // quarter cylinders making 0.75 pi and eight ball octants making pi / 6.
    float volume;
  } solids[] = {
      {"box", Shapes::Box({1, 2, 3}), 6},
      {"rounded box", Shapes::RoundedBox(Vec3(2), 0.5f), 1 + 3 + 0.75f * kPi + kPi / 6},
      {"sphere", Shapes::Sphere(1), 4 * kPi / 3},
      {"blob", Shapes::Blob(1, 0.1f, 7), 4 * kPi / 3},
      {"capsule", Shapes::Capsule(1, 4), 2 * kPi + 4 * kPi / 3},
      {"cylinder", Shapes::Cylinder(1, 2), 2 * kPi},
      {"bevelled cylinder", Shapes::Cylinder(1, 2, 0.1f), 2 * kPi},
      {"cone", Shapes::Cone(1, 3), kPi},
      {"torus", Shapes::Torus(2, 0.5f, 48, 24), kPi * kPi},
      {"sector", Shapes::RingSector(1, 2, 1, 30, 120), 0.75f * kPi},
      {"bevelled sector", Shapes::RingSector(1, 2, 1, 120, 30, 0.1f), 0.75f * kPi},
      {"concave extrusion", Shapes::Extrusion(clockwiseL, 2), 6},
      {"bevelled extrusion", Shapes::Extrusion(Outline::Rounded(clockwiseL, 0.2f), 2, 0.05f), 6},
      {"mirrored piece", Shapes::Combine({{.mesh = Shapes::Box(), .scale = {-2, 1, 1}}}), 2},
  };
  for (const auto& [name, mesh, expected] : solids) {
    // The volume of a closed mesh does not depend on this point. At the origin, a missing face
    // whose plane passes through it, such as a sector's cut side, would add zero and go unnoticed.
    const Vec3 apex(3, 5, 7);
    const Mesh::Indices& indices = mesh->Triangles();
    float volume = 0;
    int wrongNormals = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 a = mesh->Positions()[indices[i]], b = mesh->Positions()[indices[i + 1]],
                 c = mesh->Positions()[indices[i + 2]];
      const Vec3 byArea = glm::cross(b - a, c - a);
      volume += glm::dot(a - apex, byArea) / 6;
      // A sliver has no dependable direction to compare normals with, and its volume is already
      // counted.
      if (Length(byArea) < 1e-4f) continue;
      // Smooth normals lean away from their flat triangles, so up to 35 degrees is allowed.
      for (int corner = 0; corner < 3; ++corner)
        wrongNormals += Angle(Normalized(byArea), mesh->Normals()[indices[i + corner]]) > 35;
    }
    // The 4 percent takes up what facets, bevels and the blob's bumps change.
    EXPECT_NEAR(volume, expected, expected * 0.04f) << name;
    EXPECT_EQ(wrongNormals, 0) << name;
  }
}

// From 0 to 90 degrees the sector must fill the quarter where x and z are positive; turning the
// other way would make one of them negative.
TEST(Shapes, ARingSectorLiesWhereANodeOfThatYawLooks) {
  const Bounds bounds = Shapes::RingSector(1, 2, 1, 0, 90)->GetBounds();
  EXPECT_LT(Distance(bounds.min, Vec3(0, -0.5f, 0)), 1e-4f);
  EXPECT_LT(Distance(bounds.max, Vec3(2, 0.5f, 2)), 1e-4f);
}

}  // namespace
}  // namespace engine
