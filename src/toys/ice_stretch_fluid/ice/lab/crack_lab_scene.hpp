#pragma once

#include "engine/scene/node.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded {

// A developer scene: a sheet on which each click draws the lines of the crack model.
void BuildCrackLab(Handle<Node> root);

}  // namespace RuzEroded
