#pragma once

#include <vector>

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

class BSM_Slot;

// The slot machine's body, with its lamps, its lever and its three reels. Answers the reels.
std::vector<Handle<BSM_Slot>> AddCabinet(Handle<Node> parent);

}  // namespace economy
