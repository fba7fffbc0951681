// The controller of the game scene: it starts a board, launches the ball, ends the board, scores and moves on.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/phrase.hpp"
#include "minigames/flipper/input.hpp"
#include "minigames/flipper/level.hpp"
#include "minigames/flipper/widgets.hpp"

namespace engine {
class Camera;
class Label;
}  // namespace engine

namespace flipper {

class GUI_MANAGER_BACKGROUND;
class GUI_MANAGER_MAIN;
class GUI_MANAGER_BASE;
class GUI_MANAGER_POPUP;
class GUI_Window_Dialog;
class GUI_Loader;
class WindowGUI;

// The windows of the play screen, opened by their tokens. Every press of a window's button comes here through the
// loader and goes on to the input hub.
class ManagerGUI : public Component {
 public:
  Handle<InputControl> inputControl;
  Handle<GUI_MANAGER_BACKGROUND> gui_manager_background;
  Handle<GUI_MANAGER_MAIN> gui_manager_main;
  Handle<GUI_MANAGER_BASE> gui_manager_base;
  Handle<GUI_MANAGER_POPUP> gui_manager_popup;
  Handle<Node> hud;  // boosts, balls, score
  Handle<Node> loading;
  Handle<Node> textOneTap;
  Event<ButtonCustomNew*> eventClickButtonCustom;
  Handle<WindowGUI> first_window;   // the shop's or the achievements' page
  Handle<WindowGUI> second_window;  // the pop-up window shown
  const TypeWindow* current = nullptr;

  void Init();
  void OnDestroy() override;
  void ActionOnEventPressedButton(ButtonCustomNew* button) { eventClickButtonCustom.Raise(button); }
  void ClickButton(ButtonCustomNew* button) { eventClickButtonCustom.Raise(button); }
  void OpenWindow(const TypeWindow& window);
  void Show();
  void Hide();
  void OneTap(bool isShown);
  // The content of the shown win, lose or rating window, if it has one.
  Handle<GUI_Window_Dialog> SecondDialog() const;

 private:
  void CloseSecondWindow();
  void ShowSecondWindow(const TypeWindow& window);
  bool CanLoad(const TypeWindow& window) const;
};

class GameManager : public Single<GameManager> {
 public:
  MaterialPtr materialClippedSprite, materialStencilSprite;  // handed to the board's loader at the start
  Handle<InputControl> inputControl;
  Handle<Level> level;
  Handle<ManagerGUI> managerGUI;
  Handle<Node> boardParent;
  Handle<GUI_Loader> loader;  // shown while a scene change of the game's own loads
  Handle<Camera> gui_camera;  // the camera a made loading screen is drawn for; none draws it over the screen
  int value_star = 0;
  int current_level_index = -1;
  int delta_reward = 0;
  int delta_reward_crystal = 0;
  float DELAY_BEFORE_WINDOW_WIN = 2;
  Sequence seqStart;
  bool isWinProcess = false;
  bool isGoHome = false;
  bool isLevelOver = false;  // the first ending holds
  bool isTimeUp = false;     // the steam clock ended it
  bool isSkipped = false;    // a video skipped it
  // The scene that a replay or the next board loads when the game runs without the hub; none goes home.
  std::string sceneWithoutHub;
  std::string CURSOR_SHOP_ITEM_BALL_STR;
  int CURSOR_SHOP_ITEM_BALL_INT = 0;
  ScriptableLevelAction command;  // the one being sent
  ScriptableLevelAction boostCommand;

  void Start() override;
  void OnDestroy() override;

  void InitLevel();
  void NewGame();
  void StartBall(Vec2 direction, float koef);
  // The input hub's drag; only forwards to StartBall.
  void ActionOnEventJoystick(Vec2 direction, float koef);
  void ActionOnEventTouch(SideScreen side, TouchState state);
  void ActionTouch(SideScreen side, TouchState state);
  void ActionOnEventGameOver(bool isComplete);
  void ActionOnEventClickButton(ButtonCustomNew& button);
  void GameStop();
  void CalculateResult();
  void StartWinProcess();
  void EndWinProcess();
  void StartLoseProcess();
  // The shown window's label of that name reads the text.
  void SetWindowLabel(const std::string& name, const Text& text);
  void EndLoseProcess();
  void Replay();
  void LoadNext();
  void ToLevels();
  void TO_SHOP();
  // A loading screen of its own, at 0 and shown. Nothing in the game calls it.
  Handle<GUI_Loader> CreateLoader();
  // Saves the board as it looks now, without its windows, as the level menu's picture of it: the data folder's
  // style + "_" + level + "_progress.png" (a JPEG by its bytes). Nothing in the game calls it.
  void Screenshot(const std::string& style, const std::string& level);
  // Leaves the board through a loading screen: `action` runs first, then the game scene is loaded again over the
  // hub, or the player goes home for any other scene.
  void LoadScene(const std::string& sceneName, std::function<void()> action = {});
  // The one way out to the hub: a win that is still owed is settled first.
  void Leave();
  void ActionBoost(const ScriptableLevelAction* levelCommand);
  void BoostPressed(bool isLeft);

 private:
  void Show(const TypeScreen& screen, const TypeWindow& window);
  Routine ScreenshotRoutine(std::string style, std::string level);
  void BallShopPressed(ButtonCustomNew& button);
  void BuyBall();
  void RatePressed(int stars);
  void RateLater();
  void SwitchStyle(bool isRight);
  void Reload();
  bool isScoreSettled_ = false;
};

}  // namespace flipper
