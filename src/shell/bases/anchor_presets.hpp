// Where a widget is anchored in its parent, and which of its points is its pivot, by name.
#pragma once

#include "engine/ui/anchor.hpp"

namespace shell {

// clang-format off
enum class AnchorPresets {
  TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
  BottomStretch,  // leaves the anchors as they are
  VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop, HorStretchMiddle, HorStretchBottom, StretchAll,
};
enum class PivotPresets {
  TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

namespace Library {

void SetOffsetZero(engine::Handle<engine::Anchor> rect);
void SetAnchor(engine::Handle<engine::Anchor> rect, AnchorPresets preset, float offsetX = 0, float offsetY = 0);
void SetPivot(engine::Handle<engine::Anchor> rect, PivotPresets preset);

}  // namespace Library

}  // namespace shell
