/*
 * Reads the running flipper game and prints its state as one line of JSON, or fails the script
 * line when no board with a ball is open.
 */
#include "tools/play/flipper_player.hpp"

#include <fmt/format.h>

#include <iostream>

#include "engine/physics2d/physics2d.hpp"
#include "minigames/flipper/board.hpp"
#include "minigames/flipper/game_manager.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/model.hpp"
#include "tools/play/script.hpp"

namespace play {

using namespace engine;

void PrintFlipperState() {
  const auto game = flipper::GameManager::Instance;
  if (!game || !game->level || !game->level->ballController) throw LineFailed("the flipper is not open");
  const flipper::BallController& ball = *game->level->ballController;
  flipper::Model& model = flipper::Core::M();
  int shown = -1;
  for (int i = 0; i < model.BallCount(); ++i) {
    // The ball is recognised by the sprite it shows, compared with that of each ball in the model;
    // -1 is printed if none is the same.
    if (ball.look3D && ball.look3D->sprite && ball.look3D->sprite == model.GetSpriteBall(i)) shown = i;
  }
  std::cout << fmt::format(R"({{"ball":{},"seconds":{:.3f},"gravity":{:.4f},"superBall":{}}})", shown, model.Timer,
                           Physics2D::Settings().gravity.y, ball.isSuperBall())
            << std::endl;
}

}  // namespace play
