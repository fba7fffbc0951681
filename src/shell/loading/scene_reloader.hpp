#pragma once

#include <string>

#include "shell/bases/persistent.hpp"

namespace shell {

// Unloads a scene and loads it again.
class SceneReloader : public KeepFirst<SceneReloader> {
 public:
  std::string levelName;
  bool isAdditive = false;
  bool isReloadNow = false;

  void ReloadScene(const std::string& name, bool additive);

 private:
  Routine Reload_Cor();
};

}  // namespace shell
