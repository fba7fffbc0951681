/*
 * Hands a finished offer on to the game in play, and does nothing when there is none.
 */
#include "minigames/pouring/pouring_offer.hpp"

#include "minigames/pouring/pouring_game.hpp"

namespace pouring {

void PouringOffer::Reward() {
  const auto game = PouringGame::Instance;
  if (!game) return;
  if (type == HG_TBI_Type::IncreaseReward) {
    game->IncreaseReward_x3();
  } else {
    game->ShowFreeHint();
  }
}

}  // namespace pouring
