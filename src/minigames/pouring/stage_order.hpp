#pragma once

#include "engine/core/math.hpp"

namespace pouring {

// What lies over what on the stage. Water is behind everything solid, which hides how far it swells past its drops.
enum StageOrder : int {
  kPaperOrder = -100,
  kShadowOrder = -20,
  kGlassBackOrder = -10,
  kLiquidOrder = 0,
  kShapeOrder = 10,
  kGlassOrder = 20,
  kLineOrder = 30,
  kTubeOrder = 40,
  kHintOrder = 50,
  kEffectOrder = 60,
};

// The layers of nodes: shapes, glasses and lines are solid.
inline constexpr int kSolidLayer = 0;
inline constexpr int kDropLayer = 4;
inline constexpr int kGripLayer = 13;  // triggers that are only there to be tapped

inline constexpr const char* kDropTag = "Drop";

// Where pieces wait that have no part in the level.
inline constexpr engine::Vec3 kOutOfSight{0, 100, 0};

}  // namespace pouring
