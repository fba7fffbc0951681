#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {
class Data;
}

namespace Maze {

using namespace engine;

enum class Maze_CellState { Wall, Floor, FloorPainted };

// Row 0 is the top row, so y grows downwards.
inline constexpr Vec2i DirLeft{-1, 0}, DirRight{1, 0}, DirDown{0, 1}, DirUp{0, -1}, DirZero{0, 0}, DirOne{1, 1};

// A board as plain data. It is written as a list of rows: '#' is a wall, '.' floor, and 'o' the floor under the ball.
struct Maze_Layout {
  static constexpr int kMinSide = 4;
  static constexpr int kMaxSide = 20;

  int sizeX = 0;
  int sizeY = 0;
  int startX = 0;
  int startY = 0;
  std::vector<Maze_CellState> cells;  // row by row

  static Maze_Layout Read(const Data& rows);
  std::vector<std::string> Rows() const;

  Vec2i StartCell() const { return {startX, startY}; }
  int IndexOf(Vec2i cell) const { return cell.x + cell.y * sizeX; }
  // All around the board is wall.
  Maze_CellState At(Vec2i cell) const;
  bool IsWall(Vec2i cell) const { return At(cell) == Maze_CellState::Wall; }
  int FloorCount() const;
};

// The designed levels. The first is level 1.
int LevelCount();
Maze_Layout LevelLayout(int number);

}  // namespace Maze
