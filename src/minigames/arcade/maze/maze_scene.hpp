#pragma once

#include "engine/scene/node.hpp"

namespace Maze {

inline constexpr const char* kSceneName = "Maze";
inline constexpr const char* kShopTable = "shops/maze";

void BuildMazeScene(engine::Handle<engine::Node> root);

// The developer scene in which levels are drawn.
void BuildLevelMakerScene(engine::Handle<engine::Node> root);

}  // namespace Maze
