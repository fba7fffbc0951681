#pragma once

#include "engine/scene/node.hpp"

namespace hub {
struct Hub;
}

namespace match3 {

void BuildMatch3Scene(engine::Handle<engine::Node> root);
// Pays, as the app starts, a win that was counted but never collected because the app was killed meanwhile.
void AddOwedWinToHub(const hub::Hub& hub);

}  // namespace match3
