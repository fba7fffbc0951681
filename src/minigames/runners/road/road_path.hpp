#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

namespace runners {

using engine::RandomSource;
using engine::Vec2;
using engine::Vec3;

// How a runner's road winds. Each step bends the last by a drift, which is drawn again now and then (or at every
// step), within limits; the last seven steps turn towards `rise`, so a road straightens and lifts into its jump.
struct RoadPathShape {
  Vec2 drift;               // half-widths of the drift in x and y
  Vec2 limit;               // of the bend in x and y
  bool isPeriodic = true;   // a new drift every 20 to 29 steps; otherwise at every step
  Vec3 rise{0, 0.2f, 1};    // not normalised
  float riseShare = 0.3f;   // of the way towards it, each step
  float stepLength = 0.2f;  // of a piece

  static RoadPathShape ColorRoad() { return {.drift = {0.016f, 0.014f}, .limit = {0.08f, 0.077f}}; }
  static RoadPathShape SlimeRoad() {
    return {.drift = {0.01f, 0.009f}, .limit = {0.03f, 0.027f}, .isPeriodic = false, .rise = {0, 0.1f, 1}};
  }
  // Drifts sideways only, so the road runs almost straight and flat.
  static RoadPathShape JellySlice() { return {.drift = {0.008f, 0}, .limit = {0.01f, 0.01f}}; }
};

inline constexpr int kRisingSteps = 7;

// One step vector a piece, each `stepLength` long (or zero); the first points along z.
std::vector<Vec3> RoadPath(int count, const RoadPathShape& shape, RandomSource& random);

// How a road rolls about its direction: up to `randomRoll` degrees either way a piece, and on its last five pieces
// back by 40 % a piece. Within ±15 degrees.
struct RoadRoll {
  float randomRoll = 2;  // 0: no draw at all
  float unwind = 0.4f;
  float limit = 15;

  // The roll after piece `index` of `count`.
  float Next(float roll, int index, int count, RandomSource& random) const;
};

}  // namespace runners
