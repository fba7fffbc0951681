// Where things stand, for the builders of the scene. The floor is y = 0, the first disk is at the origin, and the
// slime looks along z.
#pragma once

#include <array>

#include "engine/core/math.hpp"

namespace paint_pop {

inline constexpr int kDiskParts = 36;
inline constexpr float kDiskRadius = 1.08f, kDiskHole = 0.46f, kDiskHeight = 0.46f;

inline constexpr std::array kWallRadii{1.42f, 1.74f};
inline constexpr float kWallThickness = 0.2f, kWallHeight = 0.5f;
inline constexpr int kWallLayer = 12;

inline constexpr float kPlatformRadius = 2.02f;
inline constexpr float kStationSpacing = 7;
inline constexpr float kSlimeDistance = 4;  // from the disk's centre

// Shots slope downwards, so that a ray which has passed the near walls goes under the far ones.
inline constexpr engine::Vec3 kMuzzle{0, 0.75f, -3.6f};
inline constexpr engine::Vec3 kAim{0, 0.2f, -kDiskRadius};

}  // namespace paint_pop
