#pragma once

#include <optional>
#include <vector>

#include "minigames/arcade/maze/maze_layout.hpp"

namespace Maze {

struct Slide {
  Vec2i direction;
  int cells = 0;
};

// Slides that paint the whole board, starting from `from`: always the fewest to the next unpainted cell. It finds them
// on every board that CanAlwaysBeFinished.
std::optional<std::vector<Slide>> Solve(const Maze_Layout& layout, Vec2i from);

// Wherever the ball can come to rest, the whole floor can still be painted from there. The game has no retry, so
// every level must be such a board.
bool CanAlwaysBeFinished(const Maze_Layout& layout);

}  // namespace Maze
