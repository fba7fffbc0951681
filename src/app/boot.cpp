#include "app/boot.hpp"

#include "app/scenes.hpp"
#include "engine/scene/scenes.hpp"

namespace app {

using namespace engine;

void Boot(const std::string& firstScene) {
  RegisterScenes();
  Scenes::Load(firstScene.empty() ? "Init" : firstScene);
}

bool IsReady(const std::string& firstScene) {
  return Scenes::IsLoaded(firstScene.empty() ? "game1" : firstScene) && !Scenes::IsLoading();
}

}  // namespace app
