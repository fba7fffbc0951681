#pragma once

#include "engine/render/image.hpp"

namespace Maze {

// Turns the mask of a board's outline into what maze_rails.glsl needs to draw it as raised, round rails, so that a
// frame reads one texel where it would read dozens. Red is the softened mask, green the light on its slope, blue the
// same mask lower down, for the rail's side, and alpha its shadow.
engine::Image RailRelief(const engine::Image& mask);

}  // namespace Maze
