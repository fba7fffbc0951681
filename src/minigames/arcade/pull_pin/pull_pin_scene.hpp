#pragma once

#include "engine/scene/node.hpp"

namespace pull_pin {

inline constexpr const char* kSceneName = "PinPull";

void BuildPullPinScene(engine::Handle<engine::Node> root);
// The game with its designers' buttons, no pool of drops, and a tube that starts the first attempt by itself.
void BuildPullPinLabScene(engine::Handle<engine::Node> root);

}  // namespace pull_pin
