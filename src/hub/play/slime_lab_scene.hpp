#pragma once

#include "engine/scene/node.hpp"

namespace hub {

// The developer scene "SlimeLab": the play screen, with buttons that step through every look, feel and item.
void BuildSlimeLab(engine::Handle<engine::Node> root);

}  // namespace hub
