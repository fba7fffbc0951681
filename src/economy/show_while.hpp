#pragma once

#include <functional>

#include "economy/fwd.hpp"
#include "engine/scene/node.hpp"

namespace economy {

// Shows `shown` for as long as `holds` does; its parent does the watching.
void ShowWhile(Handle<Node> shown, std::function<bool()> holds);

}  // namespace economy
