#pragma once

namespace app {

// Registers every scene of the game, the first scene first.
void RegisterScenes();

}  // namespace app
