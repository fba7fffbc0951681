/*
 * Removes the hand outside level 1; on level 1 Off fades it and disables it, so a repeated call
 * returns early.
 */
#include "minigames/pouring/hg_tutorial.hpp"

#include "minigames/pouring/pouring_game.hpp"

namespace pouring {

void HG_Tutorial::Start() {
  if (const auto game = PouringGame::Instance; game && game->currentLevel != 1) node->DestroyImmediate();
}

void HG_Tutorial::Off() {
  if (!IsEnabled()) return;
  tween->Restart();
  node->Destroy(tween->duration);
  SetEnabled(false);
}

}  // namespace pouring
