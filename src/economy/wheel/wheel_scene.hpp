#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

class CustomTimeBasedItem;

// The bonus panel's page with the prize wheel. Answers its spin offer.
Handle<CustomTimeBasedItem> AddWheel(Handle<Node> page);

}  // namespace economy
