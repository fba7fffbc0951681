#include "app/scenes.hpp"

#include "economy/lab_scene.hpp"
#include "engine/scene/scenes.hpp"
#include "look/gallery_scene.hpp"
#include "shell/lab/lab_scenes.hpp"

namespace app {

using namespace engine;

void RegisterScenes() {
  // The player's scenes.

  // Developer scenes: `--scene NAME` opens them.
  Scenes::Register("Gallery", look::BuildGalleryScene);
  Scenes::Register("Economy", economy::BuildLabScene);
  Scenes::Register("Services", shell::BuildServicesScene);
  Scenes::Register("SceneScripts", shell::BuildScriptsScene);
}

}  // namespace app
