#pragma once

#include "engine/render/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Clips what is below its node, widgets and drawables alike, to where its picture is opaque (an alpha of a half or
// more), stretched over the widget; without a picture, to its rectangle. A rectangle that clips still does. What it
// clips must have no lower depth than the mask, which is drawn first. Masks do not nest: one within another is
// reported once and clips by the bounds of its rectangle alone, within the outer mask. The pointer is clipped by the
// mask's rectangle, not by its picture.
class UIMask : public Widget {
 public:
  SpritePtr sprite;
  bool showPicture = false;  // drawn in the widget's colour, under what it clips
  mutable bool isNestingReported = false;

  void Paint(Batcher& batcher) override;
};

}  // namespace engine
