#pragma once

#include "engine/scene/node.hpp"

namespace hub {
struct Hub;
}

namespace SlimeMaker_Zr {

inline constexpr const char* kSceneName = "SlimeShop";

void BuildSlimeShopScene(engine::Handle<engine::Node> root);
// The shop with the designers' buttons: coins at will, and straight to the items stage.
void BuildSlimeShopLabScene(engine::Handle<engine::Node> root);
// Pays, as the app starts, a reward that was counted but never taken because the app was killed meanwhile.
void AddOwedRewardToHub(const hub::Hub& hub);

}  // namespace SlimeMaker_Zr
