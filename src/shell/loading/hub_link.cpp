/*
 * Gives the scene loaders their common way back to the hub, on request or after a failed load.
 */
#include "shell/loading/hub_link.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace shell::HubLink {

using namespace engine;

void ReturnToHub() { Scenes::Load(kHubScene); }

void RecoverFromFailedLoad(const std::string& scene) {
  Log::Error("Failed to load scene at address: {}", scene);
  // Otherwise the failed game would still hold the lock.
  minigameLoaded = false;
  ReturnToHub();
}

}  // namespace shell::HubLink
