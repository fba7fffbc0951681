#pragma once

#include "engine/scene/node.hpp"

namespace hub {
struct Hub;
struct Card;
}  // namespace hub

namespace engine {
class Camera;
}

namespace flipper {

class InputControl;

// The two panels of the screen: a drag that launches the ball, and the halves that raise the flippers.
void AddTouchPanels(engine::Handle<engine::Node> screen, engine::Handle<InputControl> input,
                    engine::Handle<engine::Camera> camera);

// The game scene, "GAME_SCENE": one board, its controls and its windows.
void BuildGameScene(engine::Handle<engine::Node> root);
// Puts the glue into the hub.
void AddFlipperToHub(const hub::Hub& hub);
// The card of the hub's games list, "game/flipper".
hub::Card FlipperCard();

}  // namespace flipper
