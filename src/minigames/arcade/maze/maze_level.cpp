/*
 * Offers the designed levels as templates by number, and turns a level's board for designers. Both
 * transforms go through SwapSides, which builds the new board in tempCells, and Save then flattens
 * it into cells and recounts the floor.
 */
#include "minigames/arcade/maze/maze_level.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/templates.hpp"

namespace Maze {

void Maze_Level::ProvideTemplates() {
  Templates::Provide(kTemplatePrefix, [](std::string_view rest, Handle<Node> protoform) {
    // Text that isn't a number becomes 0, which the range check refuses.
    const int number = ParseInt(rest).value_or(0);
    if (number < 1 || number > LevelCount()) return false;
    protoform->Add<Maze_Level>()->SetLayout(LevelLayout(number));
    return true;
  });
}

void Maze_Level::SetLayout(Maze_Layout layout) {
  Maze_Layout::operator=(std::move(layout));
  countFloor = FloorCount();
}

// sizeX and sizeY must already fit tempCells.
void Maze_Level::Save() {
  cells.clear();
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) cells.push_back(tempCells.at(x).at(y));
  }
  countFloor = FloorCount();
}

void Maze_Level::Transpose() {
  if (std::exchange(isTransposed, true)) return;
  SwapSides({startY, startX}, [](int x, int y) { return Vec2i(y, x); });
}

void Maze_Level::Rotate90() {
  if (std::exchange(isRotated, true)) return;
  const int lastRow = sizeY - 1;
  // A clockwise quarter turn: with 5 rows, a start at (1, 0) moves to (4, 1), and new cell (4, 1)
  // reads old cell (1, 0).
  SwapSides({lastRow - startY, startX}, [=](int x, int y) { return Vec2i(y, lastRow - x); });
}

void Maze_Level::SwapSides(Vec2i newStart, const std::function<Vec2i(int x, int y)>& oldCellOf) {
  tempCells.assign(sizeY, {});
  for (int x = 0; x < sizeY; ++x) {
    for (int y = 0; y < sizeX; ++y) tempCells[x].push_back(At(oldCellOf(x, y)));
  }
  // Only now, because At above finds the old cells by the old width.
  std::swap(sizeX, sizeY);
  startX = newStart.x;
  startY = newStart.y;
  Save();
}

void Maze_Level::DebugCells() const {
  std::string text;
  for (int y = 0; y < sizeY; ++y) {
    for (int x = 0; x < sizeX; ++x) text += IsWall({x, y}) ? '0' : '1';
    text += '\n';
  }
  Log::Info("{}", text);
}

}  // namespace Maze
