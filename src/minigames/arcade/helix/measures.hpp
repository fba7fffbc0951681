#pragma once

#include "engine/core/math.hpp"

// The sizes that the tower, the ball and the camera agree on. A ring's radius is 1, and the first lies at the origin.
namespace helix {

inline constexpr float kRingSpacing = 1.45f;
inline constexpr float kRingHeight = 0.24f;
inline constexpr float kColumnRadius = 0.4f;
inline constexpr float kBallRadius = 0.135f;
inline constexpr float kBallOrbit = 0.72f;  // from the axis, on the camera's side
inline constexpr float kBounceHeight = 0.68f;
// Twice the angle that the ball takes up, so that getting it through is no matter of luck.
inline constexpr float kNarrowestGap = 2 * (2 * kBallRadius / kBallOrbit) * engine::kRadToDeg;

}  // namespace helix
