#pragma once

#include "hub/hub_scene.hpp"
#include "hub/maker/slime_maker.hpp"

namespace hub {

// The page of the player's own slimes: jars on shelves. Answers what a make mode needs to know of it.
SettingsForMakeMode AddCollection(const Hub& hub, SlimeMaker& maker);

}  // namespace hub
