// The controller of the game scene: it starts a board, launches the ball, ends the board, scores and moves on.
#pragma once

#include <string>

#include "minigames/flipper/input.hpp"
#include "minigames/flipper/level.hpp"

namespace engine {
class Label;
}

namespace flipper {

// A button of the game's own windows, known by its token.
class ButtonCustomNew : public Component {
 public:
  const TypeButton* typeButton = nullptr;
  std::string Name;
  Event<ButtonCustomNew*> eventPressed;  // a window's buttons tell their window; the others go to the game
  void OnClick();
};

// The windows of the play screen, opened by their tokens.
class ManagerGUI : public Component {
 public:
  Handle<Node> hud;  // boosts, balls, score
  Handle<Node> winWindow, loseWindow, loading;
  Handle<Label> winScore, winCrystals, winLabel;
  Handle<Node> winCrystalBlock, winStarBlock;
  Handle<Node> winHero;                // stands in for the stars when none is new
  std::vector<Handle<Node>> winStars;  // lit ones
  Handle<Node> oneTapHint;
  Handle<Node> second_window;
  const TypeWindow* current = nullptr;

  void Init();
  void OpenWindow(const TypeWindow& window);
  void Hide();
  void SetOneTap(bool isShown);
  void ShowStarsWin(int stars, int newStars);
};

class GameManager : public Single<GameManager> {
 public:
  Handle<InputControl> inputControl;
  Handle<Level> level;
  Handle<ManagerGUI> managerGUI;
  Handle<Node> boardParent;
  int value_star = 0;
  int current_level_index = -1;
  int delta_reward = 0;
  int delta_reward_crystal = 0;
  float DELAY_BEFORE_WINDOW_WIN = 2;
  Sequence seqStart;
  bool isWinProcess = false;
  bool isGoHome = false;
  bool isLevelOver = false;  // the first ending holds
  std::string CURSOR_SHOP_ITEM_BALL_STR;
  int CURSOR_SHOP_ITEM_BALL_INT = 0;
  ScriptableLevelAction command;  // the one being sent
  ScriptableLevelAction boostCommand;

  void Start() override;
  void OnDestroy() override;

  void InitLevel();
  void NewGame();
  void StartBall(Vec2 direction, float koef);
  void ActionOnEventTouch(SideScreen side, TouchState state);
  void ActionTouch(SideScreen side, TouchState state);
  void ActionOnEventGameOver(bool isComplete);
  void ActionOnEventClickButton(ButtonCustomNew& button);
  void GameStop();
  void CalculateResult();
  void StartWinProcess();
  void EndWinProcess();
  void StartLoseProcess();
  void EndLoseProcess();
  void Replay();
  void LoadNext();
  void ToLevels();
  void TO_SHOP();
  // The one way out to the hub: a win that is still owed is settled first.
  void Leave();
  void ActionBoost(const ScriptableLevelAction* levelCommand);
  void BoostPressed(bool isLeft);

 private:
  void Show(const TypeScreen& screen, const TypeWindow& window);
  void BallShopPressed(ButtonCustomNew& button);
  void BuyBall();
  bool isScoreSettled_ = false;
};

}  // namespace flipper
