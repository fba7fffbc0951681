#pragma once

#include "tools/play/player.hpp"

namespace play {

// Plays at random for that long, and reports where it has been.
void RunMonkey(Player& player, double seconds);

}  // namespace play
