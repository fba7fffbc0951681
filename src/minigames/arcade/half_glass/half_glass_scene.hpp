#pragma once

#include "engine/scene/node.hpp"

namespace half_glass {

inline constexpr const char* kSceneName = "HalfGlass";

void BuildHalfGlassScene(engine::Handle<engine::Node> root);
// The game with the designers' aids: a hint drawer on the H key, and a column of commands.
void BuildHalfGlassLabScene(engine::Handle<engine::Node> root);

}  // namespace half_glass
