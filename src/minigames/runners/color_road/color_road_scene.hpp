#pragma once

#include "engine/scene/node.hpp"
#include "shell/loading/button_load_game.hpp"

namespace color_road {

using namespace engine;

inline constexpr const char* kSceneName = "ColorRoad";
inline constexpr const char* kShopTable = "shops/color_road";

void BuildColorRoadScene(Handle<Node> root);
// The same on a designed level of every rings condition, with the developers' buttons.
void BuildColorRoadLabScene(Handle<Node> root);

}  // namespace color_road
