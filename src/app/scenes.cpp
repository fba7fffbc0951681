#include "app/scenes.hpp"

#include "engine/scene/scenes.hpp"

namespace app {

using namespace engine;

void RegisterScenes() {
  // The player's scenes.

  // Developer scenes: `--scene NAME` opens them.
}

}  // namespace app
