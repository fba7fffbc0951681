#pragma once

#include "engine/scene/node.hpp"

namespace slime_road {

using namespace engine;

inline constexpr const char* kSceneName = "SlimeRoad";
inline constexpr const char* kShopTable = "shops/slime_road";

void BuildSlimeRoadScene(Handle<Node> root);
// The same with the developers' buttons: the next level, slow motion, the next theme, and forgetting all progress.
void BuildSlimeRoadLabScene(Handle<Node> root);

}  // namespace slime_road
