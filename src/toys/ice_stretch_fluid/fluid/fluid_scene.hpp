#pragma once

#include <vector>

#include "hub/select/cards_scene.hpp"

namespace Fluid_Zarn {

inline constexpr const char* kSceneName = "Fluid";

void BuildFluidScene(engine::Handle<engine::Node> root);

// The hub's buttons, one for each preset: "cell/0" and so on.
std::vector<hub::Card> PresetCards();

}  // namespace Fluid_Zarn
