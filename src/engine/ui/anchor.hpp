#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

// Keeps its node, and the size of the node's widget, tied to the parent's rectangle: that of the parent's widget or
// anchor, or else a whole screen. It places them when enabled and after every frame's updates.
class Anchor : public Component {
 public:
  // Fractions of the parent's rectangle. Equal ones pin a point; unequal ones stretch the widget between them.
  Vec2 anchorMin = Pivot::kCenter;
  Vec2 anchorMax = Pivot::kCenter;
  Vec2 position;  // of the pivot, from its place between the anchors
  // Added to the span between the anchors. While it is unset, a side that is pinned keeps the widget's own size.
  std::optional<Vec2> sizeDelta;

  // How far the bottom left and top right corners lie from their anchors.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent, less a margin all round.
  void Stretch(float margin = 0);
  // Places the node now.
  void Apply();

  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  Rect Span() const;
  Vec2 OwnPivot() const;
  Vec2 ExtraSize() const;
};

}  // namespace engine
