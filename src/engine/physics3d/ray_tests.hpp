#pragma once

#include <optional>

#include "engine/core/math.hpp"

// Where a line `origin + t * direction` first meets a shape, for t >= 0. Solids lie around the origin of their space
// and are not hit from within. `direction` need not be a unit vector.
namespace engine::ray_tests {

struct Crossing {
  float t = 0;
  Vec3 normal{0};   // faces the ray; of any length
  Vec2 weights{0};  // on a triangle: the shares of its second and third corner
};

std::optional<Crossing> Box(Vec3 origin, Vec3 direction, Vec3 halfSize);
// A sphere swept from `-halfAxis` to `halfAxis`; a plain sphere when that is zero.
std::optional<Crossing> Capsule(Vec3 origin, Vec3 direction, Vec3 halfAxis, float radius);
// Either side counts.
std::optional<Crossing> Triangle(Vec3 origin, Vec3 direction, Vec3 a, Vec3 b, Vec3 c);

}  // namespace engine::ray_tests
