#pragma once

#include "engine/scene/node.hpp"

namespace shell {

// Adds the rate reminder and its five-star window to a scene, on a screen of their own.
void AddRateDialog(engine::Handle<engine::Node> sceneRoot);

}  // namespace shell
