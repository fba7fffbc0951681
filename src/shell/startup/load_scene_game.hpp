#pragma once

#include "shell/loading/loading_screen.hpp"

namespace shell {

// Replaces the first scene by the hub, as soon as its node is switched on.
class LoadSceneGame : public Component {
 public:
  std::string levelName;
  Handle<LoadingScreen> ls;

  void Start() override { StartRoutine(Load_Cor()); }

 private:
  Routine Load_Cor();
};

}  // namespace shell
