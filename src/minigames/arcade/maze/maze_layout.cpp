/*
 * Converts a board between rows of text and a flat list of cells, and loads the designed levels.
 * Read checks the size, the characters and the single start as it goes, so a layout it returns has
 * sizeX * sizeY cells in the row order that IndexOf expects.
 */
#include "minigames/arcade/maze/maze_layout.hpp"

#include <algorithm>

#include "engine/assets/data.hpp"

namespace Maze {
namespace {

constexpr char kWall = '#', kFloor = '.', kStart = 'o';
constexpr const char* kLevelsPath = "maze/levels";

bool IsSide(int cells) { return cells >= Maze_Layout::kMinSide && cells <= Maze_Layout::kMaxSide; }

}  // namespace

Maze_Layout Maze_Layout::Read(const Data& rows) {
  Maze_Layout layout;
  // The first row sets the width that the others are held to.
  layout.sizeX = static_cast<int>(rows[0].String().size());
  layout.sizeY = rows.Size();
  rows.Require(IsSide(layout.sizeX) && IsSide(layout.sizeY), "a side is 4 to 20 cells");
  int starts = 0;
  for (int y = 0; y < layout.sizeY; ++y) {
    const std::string row = rows[y].String();
    rows[y].Require(std::ssize(row) == layout.sizeX, "the rows differ in length");
    for (int x = 0; x < layout.sizeX; ++x) {
      rows[y].Require(row[x] == kWall || row[x] == kFloor || row[x] == kStart, "a cell is '#', '.' or 'o'");
      // The start is stored as plain floor; only startX and startY remember it.
      layout.cells.push_back(row[x] == kWall ? Maze_CellState::Wall : Maze_CellState::Floor);
      if (row[x] != kStart) continue;
      layout.startX = x;
      layout.startY = y;
      ++starts;
    }
  }
  rows.Require(starts == 1, "a board has one start, 'o'");
  return layout;
}

std::vector<std::string> Maze_Layout::Rows() const {
  // Begins as all wall, so only the other cells are written. Painted floor comes out as plain
  // floor.
  std::vector<std::string> rows(sizeY, std::string(sizeX, kWall));
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) {
      if (!IsWall({x, y})) rows[y][x] = Vec2i(x, y) == StartCell() ? kStart : kFloor;
    }
  }
  return rows;
}

Maze_CellState Maze_Layout::At(Vec2i cell) const {
  const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < sizeX && cell.y < sizeY;
  // Lets callers look one step past an edge without a check of their own.
  return isInside ? cells.at(IndexOf(cell)) : Maze_CellState::Wall;
}

int Maze_Layout::FloorCount() const {
  // Painted floor is counted too, since only walls are taken off.
  return static_cast<int>(std::ssize(cells) - std::ranges::count(cells, Maze_CellState::Wall));
}

int LevelCount() { return Data::Load(kLevelsPath).Size(); }

// Level 1 is entry 0. The number isn't checked here; ProvideTemplates does that before it calls.
Maze_Layout LevelLayout(int number) { return Maze_Layout::Read(Data::Load(kLevelsPath)[number - 1]); }

}  // namespace Maze
