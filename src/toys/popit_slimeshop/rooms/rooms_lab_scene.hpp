#pragma once

#include "engine/scene/node.hpp"

namespace SlimeShop {

// The rooms prototype: a room to pan and zoom, upgraded step by step through a choice of skins.
void BuildRoomsLabScene(engine::Handle<engine::Node> root);

}  // namespace SlimeShop
