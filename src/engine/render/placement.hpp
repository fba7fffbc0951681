// What a transform does to the things that the renderer deals in.
#pragma once

#include <algorithm>

#include "engine/core/math.hpp"

namespace engine {

inline bool Mirrors(const Mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0; }

// Keeps normals upright under uneven scale, though not their length. Unlike an inverse, it survives a scale of 0.
inline glm::mat3 NormalMatrix(const Mat4& transform) {
  const Vec3 x = transform[0], y = transform[1], z = transform[2];
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  const float size = std::max({Length(cofactors[0]), Length(cofactors[1]), Length(cofactors[2]), 1e-30f});
  return cofactors / (Mirrors(transform) ? -size : size);
}

inline Vec3 Corner(const Bounds& box, int index) {
  return {index & 1 ? box.max.x : box.min.x, index & 2 ? box.max.y : box.min.y, index & 4 ? box.max.z : box.min.z};
}

inline Bounds Transformed(const Bounds& box, const Mat4& transform) {
  const Vec3 center = transform * Vec4(box.Center(), 1);
  Vec3 extents;
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(transform[axis])) * box.Extents()[axis];
  return {center - extents, center + extents};
}

}  // namespace engine
