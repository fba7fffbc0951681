// Meshes made from numbers. Each is centred on the origin unless it says otherwise, and has normals and texture
// coordinates. Every call makes a new mesh: make one and share it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

namespace engine::Shapes {

// In the xy plane, facing a camera that looks along z. A grid's vertices go row by row from the bottom left, (columns +
// 1) to a row.
MeshPtr Quad(Vec2 size = Vec2(1));
MeshPtr Grid(Vec2 size, int columns, int rows);
// In the xz plane, facing up.
MeshPtr Ground(Vec2 size, int columns = 1, int rows = 1);

MeshPtr Box(Vec3 size = Vec3(1));
MeshPtr RoundedBox(Vec3 size, float radius, int cornerSegments = 3);

// These stand along y.
MeshPtr Sphere(float radius = 0.5f, int segments = 28);
MeshPtr Capsule(float radius, float height,
                int segments = 24);  // the height takes in the caps
MeshPtr Cylinder(float radius, float height, float bevel = 0, int segments = 32);
MeshPtr Cone(float radius, float height, int segments = 24);
MeshPtr Torus(float radius, float tubeRadius, int segments = 36, int tubeSegments = 12);
// A closed slice of a flat ring. Angles are those of a node turned about y: 0 is +z, 90 is +x.
MeshPtr RingSector(float innerRadius, float outerRadius, float height, float fromDegrees, float toDegrees,
                   float bevel = 0);
// Turns a profile of (radius, y) about y. It runs upwards on the outside of the solid. Its sharp corners stay sharp,
// and its gentle ones are shaded round.
MeshPtr Lathe(const std::vector<Vec2>& profile, int segments = 32, float fromDegrees = 0, float toDegrees = 360);
// A lumpy sphere, the same for the same seed. `lumpiness` is a share of the radius.
MeshPtr Blob(float radius, float lumpiness, uint32_t seed, int segments = 28);

// A simple polygon in the xy plane, in either direction, concave or not: flat, or thickened along z.
MeshPtr Polygon(const std::vector<Vec2>& outline);
MeshPtr Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);

// Several meshes as one, for a single draw call. The colours become vertex colours.
struct Piece {
  MeshPtr mesh;
  Vec3 position{0};
  Color color{1, 1, 1, 1};
  Vec3 eulerAngles{0};
  Vec3 scale{1};
};
MeshPtr Combine(const std::vector<Piece>& pieces);

}  // namespace engine::Shapes
