#pragma once

#include "engine/scene/node.hpp"

namespace stretch {

inline constexpr const char* kSceneName = "Stretch";

void BuildStretchScene(engine::Handle<engine::Node> root);

// The same with buttons that step through every character, locked or not.
void BuildStretchLabScene(engine::Handle<engine::Node> root);

}  // namespace stretch
