#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "minigames/arcade/maze/maze_layout.hpp"

namespace Maze {

// A level template, or the copy of one that is being painted.
class Maze_Level : public Component, public Maze_Layout {
 public:
  static constexpr const char* kTemplatePrefix = "Maze_Level_";

  int countFloor = 0;                                  // not yet painted
  std::vector<std::vector<Maze_CellState>> tempCells;  // [x][y], while it is being built
  bool isTransposed = false;
  bool isRotated = false;

  // Makes every designed level a template: the prefix and its number.
  static void ProvideTemplates();

  void SetLayout(Maze_Layout layout);
  // Takes `cells` and `countFloor` from `tempCells`.
  void Save();

  // For designers. Each transform works once.
  void Transpose();
  void Rotate90();
  void DebugCells() const;

 private:
  void SwapSides(Vec2i newStart, const std::function<Vec2i(int x, int y)>& oldCellOf);
};

}  // namespace Maze
