#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

class BSM_Core;

// The bonus panel's page with the slot machine, and under it the list of its prizes.
Handle<BSM_Core> AddSlotMachine(Handle<Node> page);

}  // namespace economy
