#pragma once

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"
#include "look/palette.hpp"

namespace pull_pin {

using namespace engine;

inline constexpr float kWallThickness = 0.16f;
inline constexpr look::Sky kPaper{Color::Hex(0xffe3c4), Color::Hex(0xffc2df)};  // it shows through the vessel

// The glassware of a level, from the "hue", "outline" and "walls" of its record: see pieces_scene.hpp.
void AddVessel(Handle<Node> parent, const Data& record);

}  // namespace pull_pin
