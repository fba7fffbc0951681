// What a record of assets/pull_pin/levels.json holds besides the fields of minigames/pouring/level_scene.hpp:
//
//   "hue": "violet",                                   // of the walls: pink, violet, green or blue
//   "outline": [[[-0.5, -2.7], [-1, 3], ...], ...],    // the outer walls, in order round the vessel
//   "walls": [[[0, 3], [0, 2]]],                       // those inside it
//   "pins": [{"ring": [-1.6, 1], "tip": [1, 1]}],      // pulled from the tip towards the ring
//   "water": [{"at": [0, 2], "drops": 50},             // 150 drops in all at most; a square unit holds about 30
//             {"at": [0, 0], "drops": 40, "grey": true}],
//   "bombs": [{"at": [1, 2], "big": true}]
//
// The taps of the solution are on rings, and the hint numbers those pins in that order.
#pragma once

#include "engine/assets/data.hpp"
#include "engine/scene/node.hpp"

namespace pouring {
class HG_Level;
}
namespace Zib {
class PP_Drop;
}

namespace pull_pin {

using namespace engine;

// Before any level is built.
void RegisterPieceTemplates();
Handle<Zib::PP_Drop> DropTemplate();

void AddPieces(pouring::HG_Level& level, const Data& record);

}  // namespace pull_pin
