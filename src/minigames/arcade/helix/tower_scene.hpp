#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace helix {

using namespace engine;

class HelixGame;

// The column, the makers of its rings and pickups, and the themes, which also paint the sky of `camera`.
void AddTower(Handle<Node> world, HelixGame& game, Handle<Camera> camera);

}  // namespace helix
