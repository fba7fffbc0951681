#pragma once

#include "engine/render/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Clips what is below its node, widgets and drawables alike, to where its picture is opaque (an alpha of a half or
// more), stretched over the widget. Without a picture it clips nothing. A rectangle that clips still does. Masks do
// not nest: one inside another clips by its own picture alone.
class UIMask : public Widget {
 public:
  SpritePtr sprite;
  bool showPicture = false;  // drawn in the widget's colour, under what it clips

  void Paint(Batcher& batcher) override;
};

}  // namespace engine
