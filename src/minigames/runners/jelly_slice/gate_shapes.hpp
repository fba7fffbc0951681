// The finish gates' shapes: outlines of the holes that a gate stamps out of the jelly, in units of the jelly's own
// cross-section (its width is 1, its height 0.8, its foot at 0).
#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

namespace jelly_slice {

using engine::Vec2;

// Heart, star, circle and diamond, each anticlockwise round its middle.
const std::vector<std::vector<Vec2>>& GateOutlines();

// A wall of `size` (width and height, foot at 0) and `depth` with the outline cut through it.
engine::MeshPtr WallWithHole(const std::vector<Vec2>& outline, Vec2 size, float depth);

}  // namespace jelly_slice
