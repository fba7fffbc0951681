#pragma once

#include "engine/scene/node.hpp"

namespace hub {
struct Hub;
struct Card;
}  // namespace hub

namespace flipper {

// The game scene, "GAME_SCENE": one board, its controls and its windows.
void BuildGameScene(engine::Handle<engine::Node> root);
// Puts the glue into the hub.
void AddFlipperToHub(const hub::Hub& hub);
// The card of the hub's games list, "game/flipper".
hub::Card FlipperCard();

}  // namespace flipper
