// Plate space runs from -1 to 1 in x and y, which are the world's x and z. Its boxes are centred on z = 0.
#pragma once

#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded {

// In world units, as large as the slime.
inline constexpr Vec2 kPlateSize{10, 10};

inline Bounds BoxAround(Vec2 center, Vec3 size) { return {Vec3(center, 0) - size / 2.f, Vec3(center, 0) + size / 2.f}; }

// Touching counts, for both.
inline bool Intersects(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}
inline bool Encloses(const Bounds& outer, const Bounds& inner) {
  return outer.Contains(inner.min) && outer.Contains(inner.max);
}

}  // namespace RuzEroded
