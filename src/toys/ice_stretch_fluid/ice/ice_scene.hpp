#pragma once

#include "engine/scene/node.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace hub {
struct Hub;
struct PlayScreen;
}  // namespace hub

namespace RuzEroded {

// The looks of assets/ice/looks.json.
std::shared_ptr<CrackGameplaySettings> LoadIceLooks();

// The toy over the slime of the play screen, inactive. Its node holds the SplitMeshController.
Handle<Node> AddIceToy(Handle<Node> root, const hub::PlayScreen& screen, const SettingsPtr& settings);

// The toy and its frost button, for the hub to show with an ice slime.
void AddIceToHub(const hub::Hub& hub);

}  // namespace RuzEroded
