#pragma once

#include "hub/hub_scene.hpp"

namespace hub {

// Shape tracing, with its card in the games list.
void AddTracing(const Hub& hub);

}  // namespace hub
