#pragma once

#include "shell/loading/addressed_scene.hpp"

namespace Zib {

using namespace shell;

// Holds one scene at a time over the others.
class SceneLoader : public Single<SceneLoader, AddressedScene> {
 public:
  std::string lastLoadedSceneName, lastLoadedUnloadScene;

  // The callback runs only if the scene did load.
  void LoadScene(const std::string& name, Callback<> callback = {});
  void UnloadScene(const std::string& name);

 private:
  Routine LoadScene_Cor(std::string name, Callback<> callback);
};

}  // namespace Zib

namespace shell {
using Zib::SceneLoader;
}  // namespace shell
