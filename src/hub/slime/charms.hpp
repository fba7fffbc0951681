#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/resources.hpp"

// The small solid things that float in a slime, each about a unit across.
// They are put together from simple shapes by the table assets/slime/charms.json.
namespace hub::Charms {

// In the order of the items' numbers.
std::vector<std::string> ItemNames();

// Both are made once and kept. Nothing for an unknown name.
engine::MeshPtr Mesh(std::string_view name);
engine::SpritePtr Icon(std::string_view name);

// Glossy plastic in the mesh's own colours. A sunk charm fades into the slime on its far side.
engine::MaterialPtr Material(bool isSunk);

}  // namespace hub::Charms
