// The builders of the jelly-slice scene, one for each thing on the screen.
#pragma once

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Camera;
}

namespace jelly_slice {

using namespace engine;

class JS_Controller;
class JS_Game;
class SliceManager;

// The jelly's material, for its surface or its cut faces; `isPlain`: its tones without its inner glow and highlights,
// as the shield, fallen pieces and the chests' figures show it.
MaterialPtr JellyMaterial(bool isSection, bool isPlain);
// The road's templates: parts, rings, knives, pickups, the gate and the ramp.
void AddRoad(Handle<Node> world, JS_Controller& game);
// The mover, the jelly on it, its shield, shadow and bubbles, and the chase camera.
void AddJelly(Handle<Node> world, JS_Controller& game, Handle<Camera> camera);
// The skins: their colours and their pictures.
void AddSkins(JS_Game& menu, SliceManager& jelly);
// The menu before a run, the shop of skins and the settings.
void AddMenu(Handle<Node> screen, JS_Controller& game, JS_Game& menu);
// The five screens of the first visit.
void AddTutorial(Handle<Node> screen, JS_Controller& game);
// The count-up on the win window, and the chest room that its button opens.
void AddChestRoom(Handle<Node> screen, JS_Controller& game, Handle<Node> winWindow, Handle<Node> winButton);

}  // namespace jelly_slice
