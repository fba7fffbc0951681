#pragma once

#include "engine/scene/node.hpp"

namespace Zib {

// The developer scene "ClothSlime": the second slime body, with a button for each preset of slime/cloth.json.
void BuildClothScene(engine::Handle<engine::Node> root);

}  // namespace Zib
