#pragma once

#include <string>

namespace app {

// Wires the game together on a running Engine, and begins to load `firstScene`, or the start-up if that is empty.
void Boot(const std::string& firstScene);

// Whether the start-up is over, and the hub or `firstScene` takes input.
bool IsReady(const std::string& firstScene);

}  // namespace app
