#pragma once

#include "minigames/arcade/helix/helix_game.hpp"

namespace helix {

// Jumps to a level by winning the one before it.
class HelixGameDebug : public Component {
 public:
  int value_SetCurrentLevel = 1;

  void SetCurrentLevel() {
    const Handle<HelixGame> game = HelixGame::Instance;
    if (!game) return;
    game->currentLevel = value_SetCurrentLevel - 1;
    game->GameOver(true);
  }
};

}  // namespace helix
