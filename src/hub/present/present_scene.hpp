#pragma once

#include "hub/hub_scene.hpp"

namespace hub {

// The welcome present. It opens at a tap on "present/open", or by itself after a moment, and then leaves.
void AddPresent(const Hub& hub);

}  // namespace hub
