#pragma once

#include <string>

namespace app {

// Wires the game together on a running Engine, and begins the start-up, which ends in `firstScene`, or in the hub if
// that is empty. False if there is no such scene.
[[nodiscard]] bool Boot(const std::string& firstScene);

// Whether the start-up is over, and the hub or `firstScene` takes input.
bool IsReady(const std::string& firstScene);

}  // namespace app
