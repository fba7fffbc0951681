#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

// The bonus panel's page with a week of rewards.
void AddCalendar(Handle<Node> page);

}  // namespace economy
