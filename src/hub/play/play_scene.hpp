#pragma once

#include "engine/scene/node.hpp"

namespace engine {
class Camera;
}

namespace hub {
using namespace engine;

class ParticlesOnSlime;
class SlimeShowHideUI;
class SwimmingObjectsController;
class YoxGame;

// The slime lies in the world's x-z plane, 10 units square around the origin, and the camera looks straight down on
// it from this height: the slime's own (x, y, z) is the world's (x, -z, y). It hides nothing above y = -7.
inline constexpr float kCameraHeight = 9;

struct PlayScreen {
  Handle<Camera> camera;  // the main camera
  Handle<YoxGame> game;
  Handle<SwimmingObjectsController> soc;
  Handle<ParticlesOnSlime> particlesOnSlime;
  // The root of the play screen's controls: a screen of the hub's layer, hidden at first.
  Handle<Node> gameContainer;
  Handle<Node> home;           // reloads the hub
  Handle<Node> buttonRow;      // along the bottom; more buttons of 112 x 112 may join it
  Handle<Node> btnSlimeSound;  // in that row, as are the game's btnChangeColor and btnSettingsUI
  Handle<SlimeShowHideUI> showHideUI;
};

// The camera, the slime with what floats in it, and the play screen. The slime and the controls are already among the
// game's objectsDeleteInMiniGames. Calls ProvideSlimeAssets.
PlayScreen AddPlayScreen(Handle<Node> root);

// A group of controls that slides by `away` to get out of the way of a squeeze.
Handle<Node> AddDrawer(const PlayScreen& screen, Handle<Node> parent, const char* name, Vec2 away);

}  // namespace hub
