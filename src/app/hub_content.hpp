#pragma once

#include "engine/scene/node.hpp"

namespace app {

// The hub, with the games and toys that lie above it.
void BuildHub(engine::Handle<engine::Node> root);
// A developer scene: the hub with the buttons that receive sample gifts.
void BuildGiftLab(engine::Handle<engine::Node> root);

}  // namespace app
