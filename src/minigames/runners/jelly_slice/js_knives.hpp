// The shapes of the knives, as blades seen from the front: what the knife templates are built from, and what a test
// checks each road against, that a jelly steered well gets through whole.
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "minigames/runners/jelly_slice/js_config.hpp"

namespace jelly_slice {

using engine::Vec2;

// The jelly's reach and size, in the road's units: its centre goes at most kReach either way.
inline constexpr float kMaxMoveX = 0.1f;
inline constexpr float kReach = 0.11f;  // kMaxMoveX times the steering's limit of 1.1 for a whole jelly
inline constexpr float kJellyWidth = 0.1f, kJellyHeight = 0.08f;
inline constexpr float kLaneOffsets[kLanes] = {-0.1f, 0, 0.1f};

// A straight edge across the road. The cut's plane holds the blade and has `normal` for its up.
struct Blade {
  Vec2 center;            // from the foot of the ring, in the plane across the road
  float normalAngle = 0;  // degrees from +x towards +y: 0 stands upright, 90 lies flat
  float halfLength = 0.03f;
  bool isKiller = false;  // a saw: it kills where a blade would cut

  Vec2 Normal() const;
  Vec2 Along() const { return {-Normal().y, Normal().x}; }
};

// The blades of a knife kind; none for `None`, `Gate` and `JumpToFinish`.
const std::vector<Blade>& BladesOf(JS_Knife_Type type);

// Whether the blade crosses a jelly whose centre stands `x` across the road.
bool Crosses(const Blade& blade, Vec2 bladeOffset, float x);
// Whether some place within reach passes every knife of the platform.
bool HasGap(const JS_Platform& platform);

}  // namespace jelly_slice
