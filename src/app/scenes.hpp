#pragma once

namespace app {

// Registers every scene of the game but the start-up.
void RegisterScenes();

}  // namespace app
