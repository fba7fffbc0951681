/*
 * Routes an offer's reward into SkipLevel, so a skipped level counts as won; without a running
 * maze game the reward does nothing.
 */
#pragma once

#include "economy/offers/action_offer.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"

namespace Maze {

// Skips the level for a video.
class Maze_TBI : public economy::ActionOffer {
 public:
  static constexpr float kCoolDown = 30;

  Maze_TBI() { Setup(economy::offers::kMazeSkip, kCoolDown, {}, "AD_Skip_Maze"); }

 protected:
  void Reward() override {
    if (const auto game = Maze_MainController::Instance) game->SkipLevel();
  }
};

}  // namespace Maze
