#pragma once

#include <string>

#include "engine/scene/node.hpp"

namespace shell {

// The first scene: every service that outlives it, and the start-up that ends by loading `nextScene`.
void BuildInitScene(engine::Handle<engine::Node> root, const std::string& nextScene);

}  // namespace shell
