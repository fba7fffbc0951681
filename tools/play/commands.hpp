#pragma once

#include <vector>

#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {

// Checks every line before any runs, and spells `restart` as `quit` and `start`. Throws BadScript.
std::vector<Line> Compile(const std::vector<Line>& script);

// Throws LineFailed.
void Execute(Player& player, const Line& line);

}  // namespace play
