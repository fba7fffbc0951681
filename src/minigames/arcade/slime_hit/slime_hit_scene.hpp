/*
 * Declares the scene's name and the function that builds it.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace slime_hit {

inline constexpr const char* kSceneName = "SlimeHit";

void BuildSlimeHitScene(engine::Handle<engine::Node> root);

}  // namespace slime_hit
