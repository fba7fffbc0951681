// What the paint and photo modes share when they take a picture of the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.hpp"
#include "engine/scene/node.hpp"

namespace hub {

using namespace engine;

// The whole screen, opaque, at the size that game code sees. Toasts, banners and dialogs that happen to be up stay out.
Image ReadScreen();
// The prefix and the local time: "Paint_2024-03-05-140309.png".
std::string PictureFileName(const std::string& prefix);
// Skips the absent ones.
void SetAllActive(const std::vector<Handle<Node>>& objects, bool active);

}  // namespace hub
