#pragma once

#include <vector>

#include "tools/play/player.hpp"
#include "tools/play/script.hpp"

namespace play {

enum ExitStatus { kHeld = 0, kFailed = 1, kBadScript = 2 };

// Runs a compiled script. Each life of the app, up to its `quit`, is a process of its own, which is the only way to
// be sure that nothing but the data folder survives a restart.
ExitStatus RunLives(const std::vector<Line>& lines, const Options& options, World world);

}  // namespace play
