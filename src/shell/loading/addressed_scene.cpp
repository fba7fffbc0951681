/*
 * Starts the load or unload of one scene and records the result in the component's state when the
 * scene system reports back.
 */
#include "shell/loading/addressed_scene.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"
#include "shell/loading/hub_link.hpp"

namespace shell {

void AddressedScene::LoadAddress(const std::string& address) {
  // Until the load ends m_ReadyToLoad stays true, so this flag alone tells that one is running.
  loadingScene = true;
  // Not tied to this component, which the hub may give up meanwhile.
  Scenes::Load(address, LoadMode::Additive).OnDone([self = Handle(this), address](bool succeeded) {
    // Comes before the handle test, so the hub returns even if this component is gone.
    if (!succeeded) HubLink::RecoverFromFailedLoad(address);
    if (!self) return;
    self->loadingScene = false;
    self->m_ReadyToLoad = !succeeded;
    if (succeeded) self->m_LoadedScene = address;
  });
}

void AddressedScene::UnloadAddress(const std::string& address) {
  const auto done = [this, address](bool succeeded) {
    // A failed unload changes neither field, so the scene still counts as loaded.
    if (!succeeded) return Log::Error("Failed to unload scene at address: {}", address);
    m_ReadyToLoad = true;
    m_LoadedScene.clear();
  };
  Scenes::Unload(m_LoadedScene).OnDone({this, done});
}

}  // namespace shell
