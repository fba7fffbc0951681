#pragma once

#include "engine/scene/component.hpp"

namespace helix {

using namespace engine;

class HelixGame;

// The ball over the first ring, with its effects and what the shop's items make of it.
void AddBall(Handle<Node> world, HelixGame& game);

}  // namespace helix
