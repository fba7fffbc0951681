#pragma once

#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/hg_tube.hpp"

namespace pouring {

// Both wait out of sight for a level to place them.
Handle<HG_Glass> AddGlass(Handle<Node> parent, std::string name, float scale, Vec2 border);
Handle<HG_Tube> AddTube(Handle<Node> parent);

}  // namespace pouring
