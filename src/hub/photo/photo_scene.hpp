#pragma once

#include "hub/paint/paint_scene.hpp"

namespace hub {

// The photo page, the photo slime's buttons and the window of a saved picture.
void AddPhotoMode(const Hub& hub, const PaintScreen& paint);

// A developer scene: the camera by itself, and the last picture of it.
void BuildCameraLab(Handle<Node> root);

}  // namespace hub
