/*
 * Loads and unloads one extra scene, with a routine that waits on loadingScene because LoadAddress
 * returns before the load is done.
 */
#include "shell/loading/scene_loader.hpp"

namespace Zib {

void SceneLoader::LoadScene(const std::string& name, Callback<> callback) {
  if (m_ReadyToLoad && !loadingScene) StartRoutine(LoadScene_Cor(name, std::move(callback)));
}

Routine SceneLoader::LoadScene_Cor(std::string name, Callback<> callback) {
  lastLoadedSceneName = name;
  LoadAddress(name);
  while (loadingScene) co_await NextFrame();
  // LoadAddress clears m_ReadyToLoad on success alone, so this tells the two outcomes apart.
  if (!m_ReadyToLoad) callback();
}

void SceneLoader::UnloadScene(const std::string& name) {
  if (m_ReadyToLoad) return;
  lastLoadedUnloadScene = name;
  UnloadAddress(name);
}

}  // namespace Zib
