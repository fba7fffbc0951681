// The tutorials of the first match-three levels: the friend's script, and the colours of the cells that it touches,
// fixed so that the move it shows is there whatever the rest of the board.
#pragma once

#include "minigames/match3/engine/level_design.hpp"

namespace CLI {
class App;
}

namespace design {

// Adds the level's tutorial, if it has one.
void AddTutorial(match3::LevelDesign& design);
// "match3 tutorials": plays every level's tutorial under many seeds; added under the "match3" command.
void AddMatch3TutorialCommand(CLI::App& match3);

}  // namespace design
