/*
 * Solves for the point where a line enters a shape, with t counted in lengths of the direction. A
 * capsule is put together from tests of a circle and two spheres, and the earliest hit counts. A
 * miss, a shape behind the start and a start within a solid all give an empty result.
 */
#include "engine/physics3d/ray_tests.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ray_tests {
namespace {

// Lets no ray slip between two triangles that share a side.
constexpr float kSeam = 1e-5f;

// Finds the point nearest the centre, then goes back by half the chord. From (-3, 0, 0) along (2,
// 0, 0) with radius 1, nearestT is 1.5 and t is 1.5 - 0.5 = 1.
std::optional<Crossing> Sphere(Vec3 origin, Vec3 direction, float radius) {
  const float speed2 = glm::dot(direction, direction);
  if (speed2 == 0) return {};
  const float nearestT = -glm::dot(origin, direction) / speed2;
  const Vec3 nearest = origin + nearestT * direction;
  const float halfChord2 = radius * radius - glm::dot(nearest, nearest);
  if (halfChord2 < 0) return {};
  const float t = nearestT - std::sqrt(halfChord2 / speed2);
  if (t < 0) return {};
  return Crossing{t, origin + t * direction};
}

}  // namespace

// The line is inside while it is between all three pairs of faces: from the latest entry to the
// earliest exit. For half size 1, from (-3, -6, 0) along (1, 1, 0), x spans t 2 to 4 and y 5 to 7:
// entry 5 comes after exit 4, a miss.
std::optional<Crossing> Box(Vec3 origin, Vec3 direction, Vec3 halfSize) {
  Crossing entry{-INFINITY};
  float exit = INFINITY;
  for (int axis = 0; axis < 3; ++axis) {
    // A line parallel to these faces does not cross them; it only has to run between them.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > halfSize[axis]) return {};
      continue;
    }
    const float side = direction[axis] > 0 ? -1.0f : 1.0f;
    const float t = (side * halfSize[axis] - origin[axis]) / direction[axis];
    exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
    if (t > entry.t) {
      entry = {t};
      entry.normal[axis] = side;
    }
  }
  if (entry.t < 0 || entry.t > exit) return {};
  return entry;
}

std::optional<Crossing> Capsule(Vec3 origin, Vec3 direction, Vec3 halfAxis, float radius) {
  const float length2 = glm::dot(halfAxis, halfAxis);
  if (length2 == 0) return Sphere(origin, direction, radius);
  const auto along = [&](Vec3 v) { return glm::dot(v, halfAxis) / length2; };
  // Needed because a ray from inside the barrel could still meet a cap's sphere from outside.
  if (glm::distance(origin, std::clamp(along(origin), -1.0f, 1.0f) * halfAxis) < radius) return {};

  // Seen along the axis, the barrel is a circle.
  auto first = Sphere(origin - along(origin) * halfAxis, direction - along(direction) * halfAxis, radius);
  // Here 1 and -1 are the cap centres; beyond them there is no barrel, only the caps.
  if (first && std::abs(along(origin + first->t * direction)) > 1) first.reset();
  for (const Vec3& end : {halfAxis, -halfAxis}) {
    const auto cap = Sphere(origin - end, direction, radius);
    if (cap && (!first || cap->t < first->t)) first = cap;
  }
  return first;
}

std::optional<Crossing> Triangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 ab = b - a, ac = c - a, across = glm::cross(direction, ac);
  const float facing = glm::dot(ab, across);
  if (facing == 0) return {};
  const float u = glm::dot(origin - a, across) / facing;
  if (u < -kSeam || u > 1 + kSeam) return {};
  const Vec3 up = glm::cross(origin - a, ab);
  const float v = glm::dot(direction, up) / facing, t = glm::dot(ac, up) / facing;
  // Written as a negation so that values that are not numbers count as a miss.
  if (!(v >= -kSeam && u + v <= 1 + kSeam && t >= 0)) return {};
  // The sign of facing tells which side was met, and turns the normal towards the ray. The first
  // corner's share is 1 - u - v.
  return Crossing{t, glm::cross(ab, ac) * (facing > 0 ? 1.0f : -1.0f), {u, v}};
}

}  // namespace engine::ray_tests
