/*
 * Maps named presets to anchor corners and pivots through one table indexed by the enum's value,
 * so the rows must keep the order of AnchorPresets. The first nine rows also serve PivotPresets,
 * which lists the same names in the same order.
 */
#include "shell/bases/anchor_presets.hpp"

#include <tuple>

#include "engine/scene/node.hpp"
#include "engine/ui/widget.hpp"

namespace shell::Library {

using namespace engine;

namespace {

// By AnchorPresets: the least and the greatest anchor.
constexpr std::pair<Vec2, Vec2> kAnchors[] = {
    {Pivot::kTopLeft, Pivot::kTopLeft},
    {Pivot::kTop, Pivot::kTop},
    {Pivot::kTopRight, Pivot::kTopRight},
    {Pivot::kLeft, Pivot::kLeft},
    {Pivot::kCenter, Pivot::kCenter},
    {Pivot::kRight, Pivot::kRight},
    {Pivot::kBottomLeft, Pivot::kBottomLeft},
    {Pivot::kBottom, Pivot::kBottom},
    {Pivot::kBottomRight, Pivot::kBottomRight},
    {{0, 0}, {0, 0}},  // not used
    {Pivot::kBottomLeft, Pivot::kTopLeft},
    {Pivot::kBottomRight, Pivot::kTopRight},
    {Pivot::kBottom, Pivot::kTop},
    {Pivot::kTopLeft, Pivot::kTopRight},
    {Pivot::kLeft, Pivot::kRight},
    {Pivot::kBottomLeft, Pivot::kBottomRight},
    {Pivot::kBottomLeft, Pivot::kTopRight},
};

}  // namespace

void SetOffsetZero(Handle<Anchor> rect) { rect->SetOffsets({}, {}); }

void SetAnchor(Handle<Anchor> rect, AnchorPresets preset, float offsetX, float offsetY) {
  // Set before the check below, so BottomStretch still moves the widget.
  rect->position = {offsetX, offsetY};
  const auto index = static_cast<size_t>(preset);
  if (preset == AnchorPresets::BottomStretch || index >= std::size(kAnchors)) return;
  // VertStretchLeft is 10, whose row runs from bottom left to top left: full height, no width.
  std::tie(rect->anchorMin, rect->anchorMax) = kAnchors[index];
}

void SetPivot(Handle<Anchor> rect, PivotPresets preset) {
  // Both corners are equal in the first nine rows, so either is the point: BottomCenter is 7,
  // giving Pivot::kBottom. A node without a Widget gains one.
  rect->node->GetOrAdd<Widget>()->pivot = kAnchors[static_cast<size_t>(preset)].first;
}

}  // namespace shell::Library
