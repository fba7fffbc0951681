#pragma once

#include "engine/scene/node.hpp"

namespace match3 {

void BuildMatch3Scene(engine::Handle<engine::Node> root);

}  // namespace match3
