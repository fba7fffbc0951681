/*
 * Sends every start through the start-up scene, which is given the name of its successor. Boot and
 * IsReady resolve that name through the same function, so both mean the same scene.
 */
#include "app/boot.hpp"

#include <algorithm>

#include "app/scenes.hpp"
#include "engine/scene/scenes.hpp"
#include "shell/loading/hub_link.hpp"
#include "shell/startup/init_scene.hpp"

namespace app {

using namespace engine;
using shell::HubLink::kFirstScene;

namespace {

// The start-up scene also maps to the hub, or it would lead back to itself.
std::string Destination(const std::string& scene) {
  return scene.empty() || scene == kFirstScene ? shell::HubLink::kHubScene : scene;
}

}  // namespace

bool Boot(const std::string& firstScene) {
  // Any scene is reached through the start-up, and so finds the services in place.
  Scenes::Register(kFirstScene,
                   [next = Destination(firstScene)](Handle<Node> root) { shell::BuildInitScene(root, next); });
  RegisterScenes();
  if (std::ranges::count(Scenes::Registered(), Destination(firstScene)) == 0) return false;
  Scenes::Load(kFirstScene);
  return true;
}

bool IsReady(const std::string& firstScene) {
  return Scenes::IsLoaded(Destination(firstScene)) && !Scenes::IsLoading();
}

}  // namespace app
