#pragma once

#include "engine/scene/node.hpp"

namespace SlimeMaker_Zr {

inline constexpr const char* kSceneName = "SlimeShop";

void BuildSlimeShopScene(engine::Handle<engine::Node> root);
// The shop with the designers' buttons: coins at will, and straight to the items stage.
void BuildSlimeShopLabScene(engine::Handle<engine::Node> root);

}  // namespace SlimeMaker_Zr
