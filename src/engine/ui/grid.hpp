#pragma once

#include "engine/ui/layout.hpp"

namespace engine {

// Equal cells from the top left, with a child at the centre of each. A child whose cell is more than a cell away from
// what can be seen costs nothing, so long lists belong in a grid.
class Grid : public Layout {
 public:
  enum class Arrangement {
    Horizontal,  // fills a row, then the one below
    Vertical,    // fills a column, then the one to its right
  };

  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;  // 0 for one line

  Vec2 CellSize() const { return {cellWidth, cellHeight}; }
  // Of the cells that so many children fill. A short first line counts as full, so that cells do not slide while a list
  // is being filled.
  Vec2 BlockSize(int count) const;

 protected:
  void Place(const std::vector<Handle<Node>>& items) override;
  Settings CurrentSettings() const override;

 private:
  Vec2 ColumnAndRow(int alongLine, int line) const;
};

}  // namespace engine
