/*
 * Answers true only while no minigame is loaded and the current screen is among
 * previewSlimeScreens.
 */
#include "hub/select/current_game_screen.hpp"

#include <algorithm>

#include "shell/loading/hub_link.hpp"

namespace hub {

bool CurrentGameScreen::CanOpenPreviewSlime() {
  return !shell::HubLink::minigameLoaded && std::ranges::count(previewSlimeScreens, screen) > 0;
}

}  // namespace hub
