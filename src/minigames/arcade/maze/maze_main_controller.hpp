#pragma once

#include "minigames/common/level_game.hpp"
#include "minigames/common/random_level.hpp"

namespace Maze {

using namespace engine;

class Maze_Ball;
class Maze_BallSettings;
class Maze_LevelController;

inline constexpr const char* kGameName = "Maze";  // of the scene, the shop's keys and the slime slots
inline constexpr const char* kBallsTab = "Balls";

// What a level pays that took so many seconds.
int CoinsForTime(float seconds);

// The maze cannot be lost: a level is painted or skipped, and pays when the player goes on to the next.
class Maze_MainController : public Single<Maze_MainController, minigames::LevelGame> {
 public:
  bool isStart = false;  // the ball takes swipes and the clock runs
  Handle<Maze_LevelController> levelController;
  Handle<Maze_BallSettings> ballSettings;
  Handle<Maze_Ball> ball;
  int minLevelRandom = 1;  // the levels above it are drawn from here
  int maxlevelRandom = 1;  // up to, but not including, here
  Handle<Tween> winTweenPos;
  Handle<Tween> winTweenAlpha;
  Handle<Node> btnSkipLevel;
  float gameTimer = 0;

  Maze_MainController();

  minigames::RandomLevel Levels() const;

  void Init() override;
  // Once a level.
  void GameOverWin();
  void GameOver(bool) override { GameOverWin(); }
  void SkipLevel() { GameOverWin(); }
  void GiveReward();
  void SettleWin() override;
  void BtnPlayAfterWin();
  void ResetGameAfterWin() override { BtnPlayAfterWin(); }
  bool IsNeedShowIntBanner() const override { return (currentLevel - 1) % 3 == 0; }
  // For the shop. A level that is won stays stopped.
  void SetPaused(bool isPaused);

  void Update() override;

 protected:
  void OnGiftShown(bool isShown) override;

 private:
  bool isWon_ = false;
};

}  // namespace Maze
