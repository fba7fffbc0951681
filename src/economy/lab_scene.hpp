#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

// The developer scene "Economy": the hub's economy without the hub, a shop, and the kinds of lock that no list uses.
void BuildLabScene(Handle<Node> root);

}  // namespace economy
