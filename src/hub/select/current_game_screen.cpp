#include "hub/select/current_game_screen.hpp"

#include <algorithm>

#include "hub/play/yox_game.hpp"

namespace hub {

bool CurrentGameScreen::CanOpenPreviewSlime() {
  return !YoxGame::minigameLoaded && std::ranges::count(previewSlimeScreens, screen) > 0;
}

}  // namespace hub
