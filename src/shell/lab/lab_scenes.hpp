#pragma once

#include "engine/scene/node.hpp"

// Developer scenes. Their words are for developers, and so are not phrases.

namespace shell {

// A button for each service of the shell and the platform.
void BuildServicesScene(engine::Handle<engine::Node> root);
// The small scene scripts and the per-label language tables at work.
void BuildScriptsScene(engine::Handle<engine::Node> root);

}  // namespace shell
