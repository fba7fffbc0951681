#pragma once

#include "engine/scene/node.hpp"

namespace look {

// The developer scene that shows every piece of the kit, and what the renderer can draw.
void BuildGalleryScene(engine::Handle<engine::Node> root);

}  // namespace look
