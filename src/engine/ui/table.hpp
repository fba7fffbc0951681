#pragma once

#include "engine/ui/layout.hpp"

namespace engine {

// Rows of children of any size, from the top left. A column is as wide as its widest child and a row as high as its
// highest. Call Reposition after changing a child's size.
class Table : public Layout {
 public:
  int columns = 0;  // 0 for one row
  Vec2 spacing;     // between neighbours

 protected:
  void Place(const std::vector<Handle<Node>>& items) override;
  Settings CurrentSettings() const override { return {static_cast<float>(columns), spacing.x, spacing.y, 0}; }
};

}  // namespace engine
