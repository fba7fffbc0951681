#include "shell/startup/load_scene_game.hpp"

namespace shell {

Routine LoadSceneGame::Load_Cor() {
  co_await NextFrame();
  const SceneLoad load = Scenes::Load(levelName);
  ls->Show();
  // This component goes with its scene before it can report the end.
  load.OnDone({ls, [](LoadingScreen& screen) { screen.UpdateProgress(1); }});
  while (!load.IsDone()) {
    ls->UpdateProgress(load.Progress());
    co_await NextFrame();
  }
}

}  // namespace shell
