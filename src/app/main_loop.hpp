#pragma once

#include <string>

namespace app {

// Opens the window, boots the game towards `firstScene`, and runs frames until the player quits.
// Throws, with a line for the player, if there can be no window or there is no such scene.
void RunInWindow(const std::string& firstScene);

}  // namespace app
