#pragma once

#include "engine/scene/node.hpp"

namespace flipper {

// "FlipperLab", for the developers: a test board with lasers, floor buttons, glass bricks and both clocks, every
// window of the game opened through its loader, and the level-select menu.
void BuildFlipperLabScene(engine::Handle<engine::Node> root);

}  // namespace flipper
