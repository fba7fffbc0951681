#pragma once

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"

namespace pull_pin {

using namespace engine;

inline constexpr float kWallThickness = 0.16f;

// The glassware of a level, from the "hue", "outline" and "walls" of its record: see pieces_scene.hpp.
void AddVessel(Handle<Node> parent, const Data& record);

}  // namespace pull_pin
