#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

using Path2D = std::vector<Vec2>;

// Cuts an outline of either winding into convex anticlockwise pieces of at most `mostCorners` corners.
// Gives nothing when the outline has no area or crosses itself.
std::vector<Path2D> ConvexPieces(Path2D outline, size_t mostCorners);

}  // namespace engine
