#pragma once

#include <functional>

namespace app {

// Opens the window, calls `boot` on a new engine, and runs frames until the player quits.
// Throws, with a line for the player, if there can be no window.
void RunInWindow(const std::function<void()>& boot);

}  // namespace app
