#pragma once

#include "engine/scene/node.hpp"

namespace hub {

class YoxGame;

// The play screen's settings, sound and colour windows, linked to the game.
void AddPlayWindows(engine::Handle<engine::Node> screen, engine::Handle<YoxGame> game);

}  // namespace hub
