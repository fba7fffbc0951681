/*
 * Reloads a scene in a routine and drops requests that come while one is under way.
 */
#include "shell/loading/scene_reloader.hpp"

#include "shell/loading/loading_screen.hpp"

namespace shell {

void SceneReloader::ReloadScene(const std::string& name, bool additive) {
  if (isReloadNow) return;
  // The routine reads these fields, since the caller's string may be gone by the time it resumes.
  levelName = name;
  isAdditive = additive;
  isReloadNow = true;
  StartRoutine(Reload_Cor());
}

Routine SceneReloader::Reload_Cor() {
  SceneLoad step = Scenes::Unload(levelName);
  // Without this wait the old and new copies could overlap.
  co_await step;
  step = Scenes::Load(levelName, isAdditive ? LoadMode::Additive : LoadMode::Single);
  if (LoadingScreen::Instance) StartRoutine(LoadingScreen::Instance->LabelUpdate());
  co_await step;
  isReloadNow = false;
}

}  // namespace shell
