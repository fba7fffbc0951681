#pragma once

#include "engine/scene/node.hpp"

namespace PopIt {

inline constexpr const char* kSceneName = "PopIt";

void BuildPopItScene(engine::Handle<engine::Node> root);
// What no player reaches: the spare windows, the bonus of the lose counter, every pop group and the x4 cheat.
void BuildPopItLabScene(engine::Handle<engine::Node> root);

}  // namespace PopIt
