/*
 * Names the scene and declares the function that builds it under a root node.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace paint_pop {

inline constexpr const char* kSceneName = "PaintPop";

void BuildPaintPopScene(engine::Handle<engine::Node> root);

}  // namespace paint_pop
