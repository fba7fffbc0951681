/*
 * Lays children out in equal cells, turning each index into a place along a line and a line
 * number, which ColumnAndRow orders by the arrangement.
 */
#include "engine/ui/grid.hpp"

namespace engine {

Vec2 Grid::ColumnAndRow(int alongLine, int line) const {
  return arrangement == Arrangement::Horizontal ? Vec2(alongLine, line) : Vec2(line, alongLine);
}

Vec2 Grid::BlockSize(int count) const {
  if (maxPerLine <= 0) return CellSize() * ColumnAndRow(count, 1);
  // Rounds the lines up: 7 children at 3 a line take 9 / 3 = 3.
  return CellSize() * ColumnAndRow(maxPerLine, (count + maxPerLine - 1) / maxPerLine);
}

void Grid::Place(const std::vector<Handle<Node>>& items) {
  const int count = static_cast<int>(items.size());
  const int perLine = maxPerLine > 0 ? maxPerLine : count;
  const Vec2 block = BlockSize(count);
  // With no items `perLine` may be 0, but then nothing is divided by it.
  for (int i = 0; i < count; ++i) {
    PlaceInBlock(*items[i], (ColumnAndRow(i % perLine, i / perLine) + 0.5f) * CellSize(), block);
  }
}

Layout::Settings Grid::CurrentSettings() const {
  return {static_cast<float>(arrangement), cellWidth, cellHeight, static_cast<float>(maxPerLine)};
}

}  // namespace engine
