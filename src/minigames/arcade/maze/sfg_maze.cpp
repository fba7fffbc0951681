/*
 * Puts a ball chosen in the shop into the running maze and holds the game while the shop is open.
 */
#include "minigames/arcade/maze/sfg_maze.hpp"

#include "minigames/arcade/maze/maze_ball.hpp"
#include "minigames/arcade/maze/maze_ball_settings.hpp"
#include "minigames/arcade/maze/maze_level_controller.hpp"
#include "minigames/arcade/maze/maze_main_controller.hpp"

namespace Maze {

void SFG_Maze::SelectItem(const std::string& type, int index, bool isStartItit) {
  if (!StoreSelection(type, index) || type != kBallsTab) return;
  const Maze_MainController& game = *Maze_MainController::Instance;
  game.ballSettings->SetCurIndexSetting(index);
  // At start-up the index is stored and nothing more; a later choice also refreshes the ball and
  // the level's colours.
  if (isStartItit) return;
  game.ball->UpdateBallSetting();
  game.levelController->UpdateColors();
}

void SFG_Maze::ShopSetActive(bool active) {
  SFG::ShopSetActive(active);
  Maze_MainController::Instance->SetPaused(active);
}

}  // namespace Maze
