#pragma once

#include "engine/render/image.hpp"

namespace engine {

// Finds the staircases along the hard edges of a finished picture, and shades each step as the straight line through
// it would cover it. Level and upright edges stay sharp. Its cost goes with the length of
// the edges, where multisampling triples the software driver's work on every pixel.
void SmoothEdges(Image& picture);

}  // namespace engine
