#pragma once

#include "toys/ice_stretch_fluid/stretch/characters/character_table.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/fwd.hpp"

namespace stretch {

// Puts a character's model, and beside it the rig that drives it, under `body`. Call it inside Assemble, or from a
// scene's builder, while `body` is at the origin.
Handle<VudurizavOzivuz::ModelSettingsContainer> AddCharacter(Handle<Node> body, const Character& character);

}  // namespace stretch
