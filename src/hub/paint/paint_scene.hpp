#pragma once

#include "engine/core/callback.hpp"
#include "hub/hub_scene.hpp"

namespace hub {

class Painter;
class Toast;

// What the photo mode borrows from the paint mode.
struct PaintScreen {
  Handle<Painter> painter;
  Handle<Toast> toastProtoform;
  std::vector<Handle<Node>> controls;  // all that lies over the slime
  Callback<> flash;                    // whitens the screen for a moment
};

// The paint page, the canvas with its tools, and the mixing game.
PaintScreen AddPaintMode(const Hub& hub);

}  // namespace hub
