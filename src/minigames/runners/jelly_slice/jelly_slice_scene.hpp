#pragma once

#include "engine/scene/node.hpp"

namespace jelly_slice {

inline constexpr const char* kSceneName = "JellySlice";

void BuildJellySliceScene(engine::Handle<engine::Node> root);
// For developers: a short road of the test config, and buttons that kill the jelly in mid-jump and fill the medkit.
void BuildJellySliceLabScene(engine::Handle<engine::Node> root);

}  // namespace jelly_slice
