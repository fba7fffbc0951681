/*
 * Runs one board from its start to the return to the hub, and routes its buttons and windows.
 * Start prepares the model, the board and the GUI, then NewGame readies the first launch; a pull
 * becomes StartBall, and touches become flipper commands to the level. The level's ending and the
 * timeout both arrive at ActionOnEventGameOver, which spends a spare ball or starts the win or
 * lose process. Button presses are told apart by token address and by the model's current screen.
 * A finished score is turned into coins or reset, and isScoreSettled_ keeps Leave from settling it
 * again.
 */
#include "minigames/flipper/game_manager.hpp"

#include <array>
#include <filesystem>
#include <fstream>

#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/folders.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/image.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/label.hpp"
#include "look/look.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/menu.hpp"
#include "minigames/flipper/model.hpp"
#include "minigames/flipper/sounds.hpp"
#include "platform/device.hpp"
#include "shell/loading/hub_link.hpp"

namespace flipper {

// ---- Buttons and windows

void ButtonCustomNew::OnClick() {
  if (_IsDisable) return;  // dropped at the button
  // A button with listeners of its own keeps the press to them; otherwise it goes to the game's
  // InputControl, so one press is not handled twice.
  if (eventPressed.Count() > 0) return eventPressed.Raise(this);
  if (const auto game = GameManager::Instance; game && game->inputControl) game->inputControl->ClickButton(*this);
}

// Layers that the scene did not provide are skipped, here and in the methods below. The event
// subscriptions come before OpenWindow, which shows the main layer and the HUD.
void ManagerGUI::Init() {
  GUILoader::Q()->eventPressedButton.Add(this, &ManagerGUI::ActionOnEventPressedButton);
  if (gui_manager_background) gui_manager_background->Init();
  if (gui_manager_base) gui_manager_base->Init();
  if (gui_manager_main) {
    gui_manager_main->Init();
    gui_manager_main->eventPressedButton.Add(this, &ManagerGUI::ActionOnEventPressedButton);
  }
  if (gui_manager_popup) gui_manager_popup->Init();
  if (inputControl) {
    eventClickButtonCustom.Add(inputControl,
                               [](InputControl& input, ButtonCustomNew* button) { input.ClickButton(*button); });
  }
  OpenWindow(Core::D().typesWindows.WINDOW_GAMEMENU);
}

void ManagerGUI::OnDestroy() {
  // The loader outlives the scene.
  if (const auto loader = Scenes::Find<GUILoader>(Inactive::Include)) loader->eventPressedButton.RemoveAll(this);
}

bool ManagerGUI::CanLoad(const TypeWindow& window) const {
  return gui_manager_popup && GUILoader::HasTemplate(GUILoader::Q()->STR_GUI + "GUI_Window_" + window.text);
}

Handle<GUI_Window_Dialog> ManagerGUI::SecondDialog() const {
  return second_window ? second_window->node->Get<GUI_Window_Dialog>() : Handle<GUI_Window_Dialog>();
}

// May be called with nothing open. The window's type is needed to hide it in the loader, so the
// handle is cleared last; after that OpenWindow may show a new result window.
void ManagerGUI::CloseSecondWindow() {
  if (!second_window) return;
  GUILoader::Q()->HideWindow(*second_window->typeWindow);
  if (gui_manager_popup) gui_manager_popup->HideWindow();
  second_window = {};
}

// Overwrites second_window without hiding an earlier one. OpenWindow allows for that: results open
// when there is none, and questions close the old one first.
void ManagerGUI::ShowSecondWindow(const TypeWindow& window) {
  if (!CanLoad(window)) return;
  second_window = GUILoader::Q()->GetWindow(window);
  gui_manager_popup->ShowWindow(*second_window);
}

// Windows are sorted by address into pages (shop, achievements), play, loading, results and
// questions; what is left over hides both layers. Pages go to first_window on the base layer,
// results and questions to second_window on the popup layer.
void ManagerGUI::OpenWindow(const TypeWindow& window) {
  const TypesWindows& w = Core::D().typesWindows;
  current = &window;
  const auto layers = [this](bool isBackground, bool isMain) {
    if (gui_manager_background) isBackground ? gui_manager_background->Show() : gui_manager_background->Hide();
    if (gui_manager_main) isMain ? gui_manager_main->Show() : gui_manager_main->Hide();
  };
  const bool isPlay = &window == &w.WINDOW_GAMEMENU || &window == &w.WINDOW_GAMEPLAY;
  const bool isResult = &window == &w.WINDOW_YOU_WIN || &window == &w.WINDOW_YOU_LOSE;
  const bool isQuestion = &window == &w.WINDOW_COIN_TO_CRYSTAL || &window == &w.WINDOW_CRYSTAL_TO_COIN ||
                          &window == &w.WINDOW_NO_COIN || &window == &w.WINDOW_NO_CRYSTAL ||
                          &window == &w.WINDOW_UNLOCK_BALL || &window == &w.WINDOW_SELECT_BALL ||
                          &window == &w.WINDOW_RATE;
  // A question lies over whatever is shown, so the HUD and the loading view keep their state. For
  // the others the HUD is on for play and results alone: opening the shop turns it off.
  if (!isQuestion) {
    if (hud) hud->SetActive(isPlay || isResult);
    if (loading) loading->SetActive(&window == &w.WINDOW_LOADING);
  }
  if (&window == &w.WINDOW_SHOP || &window == &w.WINDOW_ACHIEV) {
    layers(true, false);
    CloseSecondWindow();
    // The page itself, where the scene has a layer for it.
    if (gui_manager_base && CanLoad(window) && !(first_window && first_window->typeWindow == &window)) {
      if (first_window) GUILoader::Q()->HideWindow(*first_window->typeWindow);
      first_window = GUILoader::Q()->GetWindow(window);
      gui_manager_base->ShowWindow(*first_window);
    }
  } else if (isPlay) {
    layers(false, true);
    // Returning to WINDOW_GAMEMENU drops the open page. WINDOW_GAMEPLAY leaves it in place.
    if (&window == &w.WINDOW_GAMEMENU && first_window &&
        (first_window->typeWindow == &w.WINDOW_SHOP || first_window->typeWindow == &w.WINDOW_ACHIEV)) {
      GUILoader::Q()->HideWindow(*first_window->typeWindow);
      first_window = {};
    }
    CloseSecondWindow();
  } else if (&window == &w.WINDOW_LOADING) {
    layers(false, false);
    CloseSecondWindow();
  } else if (isResult) {
    // Neither layer is touched, so the view behind the result stays as it was. A second window
    // already open is kept, and the result is then not shown.
    if (!second_window) ShowSecondWindow(window);
  } else if (isQuestion) {
    // A question over the page: the answer's buttons would otherwise have nothing to be pressed on. A scene without
    // the page's layer asks nothing.
    if (!gui_manager_base || !CanLoad(window)) return;
    CloseSecondWindow();
    ShowSecondWindow(window);
  } else {
    layers(false, false);
  }
}

void ManagerGUI::Show() {
  if (gui_manager_background) gui_manager_background->Show();
  if (gui_manager_main) gui_manager_main->Show();
}

// Not undone by Show, which brings back just the two layers: the HUD returns with the next play or
// result window, and the closed dialog does not return.
void ManagerGUI::Hide() {
  if (gui_manager_background) gui_manager_background->Hide();
  if (gui_manager_main) gui_manager_main->Hide();
  if (hud) hud->SetActive(false);
  CloseSecondWindow();
}

void ManagerGUI::OneTap(bool isShown) {
  if (!textOneTap) return;
  // The endless pulse has to stop before a new sequence starts, or both would drive the same
  // alpha.
  Sequence::KillAll(textOneTap);
  if (isShown) {
    textOneTap->SetActive(true);
    Sequence(textOneTap)
        .Then(FadeTo(textOneTap, 1, 0.4f, Ease::OutCubic))
        .Then(FadeTo(textOneTap, 0.5f, 0.4f, Ease::InCubic))
        .Loop();
  } else {
    Sequence(textOneTap).Then(FadeTo(textOneTap, 0, 0.4f, Ease::InCubic)).Call({textOneTap, [](Node& hint) {
                                                                                  hint.SetActive(false);
                                                                                }});
  }
}

// ---- Starting

void GameManager::Start() {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesIndication& t = data.typesIndication;
  // The model takes its crystals from the wallet's currency at the start of a board; without a
  // wallet the game begins with 0.
  if (const auto wallet = economy::RewardedVideoController::Instance) {
    model.SetCrystal(wallet->currency);
  } else {
    model.SetCrystal(0);
  }
  model.inputControl = inputControl;
  model.SetTypeScreenCurrent(data.typesScreens.SCREEN_GAMEMENU);
  const Handle<ObjectLoader> objects = ObjectLoader::Q();
  objects->materialClippedSprite = materialClippedSprite;
  objects->materialStencilSprite = materialStencilSprite;
  ValuesIndication& balls = model.Value(t.INDICATION_COUNTER_BALL);
  // The counter holds spare balls, so the ball about to be played is taken off below: a start
  // value of 3 leaves 2. Steam and boss boards are set to 1 and end at 0, which makes the first
  // loss final.
  if (model.IsBoss() || model.IsSteam()) {
    balls.SetValue(1, 0);
  } else {
    balls.RecoveryValue(0, 0);
  }
  balls.ChangeValue(-1, 0);
  // A boss allows one flipper tap per board; both flags are set afresh here, and
  // ActionOnEventTouch reads them.
  model.isOneTouchMode = model.IsBoss();
  model.isOneTouchModeUseAction = false;
  model.TimerWaitBossGameOver = data.TIME_WAIT_BOSS_GAMEOVER;
  // NewGame uses the level without a test, so the board has to exist by then.
  InitLevel();
  if (managerGUI) managerGUI->Init();
  inputControl->eventJoystick.Add(this, &GameManager::ActionOnEventJoystick);
  inputControl->eventTouch.Add(this, &GameManager::ActionOnEventTouch);
  inputControl->eventClickButton.Add(
      this, [](GameManager& self, ButtonCustomNew* button) { self.ActionOnEventClickButton(*button); });
  // The timer running out counts as a loss. The flag is set first, because StartLoseProcess,
  // reached from the next call, uses it to choose the label.
  model.eventTimeout.Add(this, [](GameManager& self) {
    if (!self.isLevelOver) self.isTimeUp = true;
    self.ActionOnEventGameOver(false);
  });
  // The rating prompt, after the 8th counted win, or the 11th after a "later".
  ValuesIndication& rate = model.Value(t.INDICATION_RATE);
  if (!rate.Bool() && ((rate.Text().empty() && rate.Int() > 7) || (rate.Text() == "wait" && rate.Int() > 10))) {
    // The count starts over with each prompt. The argument's type picks what is written: a number
    // here, true once the player has rated, the text "wait" after a "later".
    rate.SetValue(0, 0);
    Show(data.typesScreens.SCREEN_WINDOW_RATE, data.typesWindows.WINDOW_RATE);
  }
  NewGame();
}

// The model can outlive this object, so its event must not keep a handler into it.
void GameManager::OnDestroy() {
  if (const Handle<Core> core = Scenes::Find<Core>(); core && core->model) {
    core->model->eventTimeout.RemoveAll(this);
    core->model->isPlayRound = false;
  }
}

void GameManager::InitLevel() {
  Model& model = Core::M();
  if (!level) {
    // If either part is empty both are replaced, giving board 1 of wood. This has to precede
    // GetLevel, which is passed neither style nor level.
    if (model.current_level().empty() || model.current_style().empty()) {
      model.set_current_style("wood");
      model.set_current_level("1");
    }
    level = ObjectLoader::Q()->GetLevel(boardParent ? boardParent : node);
  } else {
    // A board placed in the scene names its own style and level.
    if (!level->style_name.empty()) model.set_current_style(level->style_name);
    if (!level->level_name.empty()) model.set_current_level(level->level_name);
  }
  level->Init();
  level->eventGameOver.Add(this, &GameManager::ActionOnEventGameOver);
}

// Prepares one ball, both at the start and after a spare ball is spent. The boosts and the timer
// are reset, while the score, the ball counter and the current screen are left alone.
void GameManager::NewGame() {
  Model& model = Core::M();
  model.valueLeftBoost().RecoveryValue();
  model.valueRightBoost().RecoveryValue();
  model.ResetTimer();
  inputControl->SetState(TypeStateInput::StartBall);
  level->SetShowBallPoint(true);
  level->SetShowTimer(false);
  level->NewBall();
  level->ResetDrawLine();
  level->ResetBoost();
  // Gravity is a setting of the physics as a whole, so whatever the last ball left in it has to be
  // overwritten.
  Physics2D::Settings().gravity = Core::D().VALUE_GRAVITY_NORM;
}

void GameManager::ActionOnEventJoystick(Vec2 direction, float koef) { StartBall(direction, koef); }

void GameManager::StartBall(Vec2 direction, float koef) {
  if (isLevelOver) return;
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  if (const auto helper = TW_Helper::Instance) helper->StartBall();
  model.AddToScoreGamePoint(data.gamesPoints.GAME_POINT_START_BALL);
  // Assigning a whole new command also empties the lists that an earlier command filled.
  command = {.typeLevelAction = &data.typesLevelAction.LEVEL_ACTION_START_BALL, .isAction = true};
  command.SetFloatList(std::array{koef});
  command.SetVector2List(std::array{direction});
  level->LevelAction(command);
  inputControl->SetState(TypeStateInput::PlayGame);
  model.isPlayRound = true;
  model.SetTypeScreenCurrent(data.typesScreens.SCREEN_GAMEPLAY);
  // A boss is launched into slow motion with the tap hint pulsing, as the player has a single tap
  // to place.
  if (model.IsBoss()) {
    if (managerGUI) managerGUI->OneTap(true);
    level->flipperZone->IsSetOnSlowMotionBoost(true);
  }
  level->SetShowBallPoint(false);
  level->SetShowTimer(true);
}

// ---- Touches

void GameManager::ActionOnEventTouch(SideScreen side, TouchState state) {
  Model& model = Core::M();
  if (!model.isOneTouchMode) return ActionTouch(side, state);
  // On a boss, the first touch on a side is the one tap: it raises the flipper and scores. After
  // that presses are dropped and releases alone pass, so left down, left up, left down moves the
  // flipper up, then down, then not at all.
  if (!model.isOneTouchModeUseAction) {
    if (state == TouchState::TouchOut || side == SideScreen::None) return;
    if (managerGUI) managerGUI->OneTap(false);
    model.AddToScoreGamePoint(Core::D().gamesPoints.GAME_POINT_BOSS_ONE_TAP);
    model.isOneTouchModeUseAction = true;
    return ActionTouch(side, state);
  }
  if (state == TouchState::TouchOut) ActionTouch(side, state);
}

// A press and a release send the same command and differ in isAction, true for the press.
void GameManager::ActionTouch(SideScreen side, TouchState state) {
  if (side == SideScreen::None || !level) return;
  const TypesLevelAction& a = Core::D().typesLevelAction;
  command = {.typeLevelAction = side == SideScreen::Left ? &a.LEVEL_ACTION_FLIPPER_LEFT : &a.LEVEL_ACTION_FLIPPER_RIGHT,
             .isAction = state == TouchState::TouchIn};
  level->LevelAction(command);
}

// ---- The end of a board

void GameManager::GameStop() {
  Model& model = Core::M();
  // Runs for each lost or won ball and again from Leave, so the steps here have to bear
  // repetition.
  model.isPlayRound = false;
  // A boss ended without its tap does not leave the hint over the window.
  if (managerGUI && model.isOneTouchMode) managerGUI->OneTap(false);
  // A std::exception thrown while the board is being stopped is logged and goes no further; Leave
  // still reaches the hub, and an ending still shows its window.
  try {
    if (level && level->ballController) level->ballController->SetEnableGravitation(false);
    Physics2D::Settings().gravity = Core::D().VALUE_GRAVITY_NORM;
    inputControl->SetState(TypeStateInput::None);
  } catch (const std::exception& error) {
    Log::Info("GameStop: {}", error.what());
  }
}

void GameManager::ActionOnEventGameOver(bool isComplete) {
  if (isLevelOver) return;  // the first ending holds
  Model& model = Core::M();
  const TypesIndication& t = Core::D().typesIndication;
  GameStop();
  if (!isComplete) {
    level->ballController->HideBall();
    ValuesIndication& balls = model.Value(t.INDICATION_COUNTER_BALL);
    // With 2 spare balls the first two losses call NewGame and leave isLevelOver false, and the
    // third ends the board. Steam never takes this path, whatever its counter says.
    if (!model.IsSteam() && balls.Int() > 0) {
      balls.ChangeValue(-1, 0);
      if (const auto helper = TW_Helper::Instance) helper->LoseBall();
      NewGame();
      return;
    }
    isLevelOver = true;
    if (const auto helper = TW_Helper::Instance) helper->GameOver(false);
    SoundManager::Play("lose");
    StartLoseProcess();
    return;
  }
  isLevelOver = true;
  if (const auto helper = TW_Helper::Instance) helper->GameOver(true);
  SoundManager::Play("win");
  StartWinProcess();
  level->ballController->PlayEffectWin();
  ValuesIndication& rate = model.Value(t.INDICATION_RATE);
  if (!rate.Bool()) rate.ChangeValue(1, 0);
}

void GameManager::CalculateResult() {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesIndication& t = data.typesIndication;
  model.AddToScoreGamePoint(model.IsBoss() ? data.gamesPoints.GAME_POINT_COMPLETE_LEVEL_BOSS
                                           : data.gamesPoints.GAME_POINT_COMPLETE_LEVEL_SIMPLE);
  current_level_index = model.LevelIndex();
  int stars = 1;
  if (model.IsSteam()) {
    stars = model.Timer > data.TIMER_STEAM_LIMIT_STAR_3 ? 3 : model.Timer > data.TIMER_STEAM_LIMIT_STAR_2 ? 2 : 1;
  } else {
    // One star for winning plus one per spare ball: 2 left give 3 stars, none left gives 1.
    stars = model.Value(t.INDICATION_COUNTER_BALL).Int() + 1;
  }
  value_star = stars;
  delta_reward = delta_reward_crystal = 0;
  ValuesIndication& best = model.Value(model.IsSteam()  ? t.INDICATION_LEVELS_STATES_STEAM_STAR
                                       : model.IsNeon() ? t.INDICATION_LEVELS_STATES_NEON_STAR
                                                        : t.INDICATION_LEVELS_STATES_WOOD_STAR);
  // Only an improvement on the saved stars is rewarded. From 1 to 3 gives a delta of 2 and saves
  // 3; winning again with 3 gives 0 and writes nothing.
  if (best.Int(current_level_index) < stars) {
    delta_reward = delta_reward_crystal = stars - best.Int(current_level_index);
    best.SetValue(stars, current_level_index);
  }
}

void GameManager::StartWinProcess() {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  // Presses are refused during the delay, or BUTTON_NEXT could act on the win screen before its
  // window is there.
  inputControl->isBlockButtons = true;
  CalculateResult();
  isWinProcess = true;
  model.SetTypeScreenCurrent(data.typesScreens.SCREEN_WINDOW_WIN);
  // Kept so that LoadNext can stop it if the window has not opened yet.
  seqStart = Sequence(this)
                 .Wait(DELAY_BEFORE_WINDOW_WIN)
                 .Call({this, [](GameManager& self) {
                          if (!self.managerGUI) return;
                          const DataGameDefines& d = Core::D();
                          self.delta_reward_crystal = 2;
                          self.managerGUI->OpenWindow(d.typesWindows.WINDOW_YOU_WIN);
                          if (self.isSkipped) self.SetWindowLabel("win/label", Phrase("flipper/skipped"));
                          if (const Handle<GUI_Window_Dialog> dialog = self.managerGUI->SecondDialog()) {
                            const int score = Core::M().Value(d.typesIndication.INDICATION_SCORE).Int();
                            if (dialog->blockCOIN) dialog->blockCOIN->SetActive(true);
                            if (dialog->valueCoin) dialog->valueCoin->SetText(fmt::format("+{}", score));
                            // The crystal and star blocks appear when CalculateResult found an
                            // improvement; a repeat of the old result shows the coins alone.
                            const bool isNew = self.delta_reward > 0;
                            if (dialog->blockCRYSTAL) dialog->blockCRYSTAL->SetActive(isNew);
                            if (dialog->valueCrystal)
                              dialog->valueCrystal->SetText(fmt::format("+{}", self.delta_reward_crystal));
                            if (dialog->blockSTARS) dialog->blockSTARS->SetActive(isNew);
                            if (isNew) dialog->ShowStarsWin(self.value_star, self.delta_reward);
                          }
                          // The win window's buttons work from the moment it shows.
                          self.inputControl->isBlockButtons = false;
                        }});
}

// The loading view goes up first and the work waits 0.01 seconds behind it. The score is paid and
// marked as settled, then the next board is loaded 0.2 seconds later.
void GameManager::EndWinProcess() {
  inputControl->isBlockButtons = true;
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_LOADING, data.typesWindows.WINDOW_LOADING);
  Sequence(this)
      .Wait(0.01f)
      .Call({this,
             [](GameManager& self) {
               Core::M().ScoreToCoin();
               self.isScoreSettled_ = true;
             }})
      .Wait(0.2f)
      .Call({this, &GameManager::LoadNext});
}

void GameManager::RatePressed(int stars) {
  const DataGameDefines& data = Core::D();
  if (managerGUI) {
    if (const Handle<GUI_Window_Dialog> dialog = managerGUI->SecondDialog()) dialog->ShowStars(stars);
  }
  ValuesIndication& rate = Core::M().Value(data.typesIndication.INDICATION_RATE);
  if (!rate.Bool()) rate.SetValue(true, 0);
  Sequence(this).Wait(0.5f).Call([] { platform::OpenUrl(Core::D().ANDROID_URL); });
}

void GameManager::RateLater() {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypeScreen* last = model.lastScreen;
  Log::Info("typeScreenCurrent: {} last: {}", model.typeScreenCurrent()->text, last ? last->text : "");
  // Goes back just to the menu or gameplay screen; after another screen the prompt's own stays
  // current, and its window stays open.
  if (last == &data.typesScreens.SCREEN_GAMEMENU || last == &data.typesScreens.SCREEN_GAMEPLAY) {
    model.SetTypeScreenCurrent(*last);
    if (managerGUI) managerGUI->OpenWindow(data.typesWindows.WINDOW_GAMEMENU);
  }
  ValuesIndication& rate = model.Value(data.typesIndication.INDICATION_RATE);
  // Written once: from then on Start asks after more than 10 counted wins instead of more than 7.
  if (!rate.Bool() && rate.Text().empty()) rate.SetValue("wait", 0);
}

void GameManager::SwitchStyle(bool isRight) {
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_LOADING, data.typesWindows.WINDOW_LOADING);
  // The action runs inside LoadScene, before the scene is loaded again, so the new board finds the
  // new choice in the model.
  LoadScene(data.STR_NAME_GAME_SCENE, [isRight] {
    Model& model = Core::M();
    model.set_current_style(isRight ? model.GetRightStyle()->text : model.GetLeftStyle()->text);
    // Read after the style has changed, so the model answers for the new style. A level of 20
    // gives "20", and 21 gives "boss".
    const int level = model.GetCurrentIndexLevel();
    model.set_current_level(level >= 21 ? "boss" : std::to_string(level));
  });
}

// Blocks the buttons and shows the loading view, runs the action at once if there is one, and then
// schedules the change 0.01 seconds later.
void GameManager::LoadScene(const std::string& sceneName, std::function<void()> action) {
  if (inputControl) inputControl->isBlockButtons = true;
  SoundManager::IsPlaySoundBallOnTheWall(false);
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_LOADING, data.typesWindows.WINDOW_LOADING);
  if (action) action();
  if (loader) {
    loader->SetStartValue();
    loader->SetIsShow(true);
  }
  if (level && level->ballController) level->ballController->SetView(false);
  const bool isGame = sceneName == data.STR_NAME_GAME_SCENE;
  Sequence(this).Wait(0.01f).Call({this, [isGame](GameManager& self) {
                                     if (!isGame) return self.Leave();
                                     // The hub stays loaded under the game: only the game scene is loaded again.
                                     if (const auto helper = TW_Helper::Instance) return helper->ReloadScene();
                                     self.Reload();
                                   }});
}

void GameManager::Reload() {
  if (sceneWithoutHub.empty()) return Leave();
  Scenes::Load(sceneWithoutHub);
}

void GameManager::LoadNext() {
  if (isWinProcess) {
    // Stops a win window that is still waiting to open.
    seqStart.Kill();
    isWinProcess = false;
  }
  Core::M().NextLevel();
  // The hub's list says what comes next, the boss's successor included.
  if (const auto helper = TW_Helper::Instance) return helper->ReloadGame();
  Reload();
}

void GameManager::StartLoseProcess() {
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_WINDOW_LOSE, data.typesWindows.WINDOW_YOU_LOSE);
  if (isTimeUp) SetWindowLabel("lose/label", Phrase("flipper/time_up"));
}

// Does nothing without an open second window, a node of that name or a Label on it, so callers
// need no tests.
void GameManager::SetWindowLabel(const std::string& name, const Text& text) {
  if (!managerGUI || !managerGUI->second_window) return;
  if (const Handle<Node> found = managerGUI->second_window->node->Find(name)) {
    if (const auto label = found->Get<Label>()) label->SetText(text);
  }
}

void GameManager::EndLoseProcess() {
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_GAMEPLAY, data.typesWindows.WINDOW_GAMEPLAY);
  Sequence(this).Wait(0.1f).Call([] { Core::M().ResetScore(); }).Wait(0.5f).Call({this, &GameManager::ToLevels});
}

void GameManager::Replay() {
  inputControl->isBlockButtons = true;
  Model& model = Core::M();
  // BUTTON_HOME on the win screen sets this flag, so a won score is paid; while it is false the
  // score is dropped.
  if (isGoHome) {
    model.ScoreToCoin();
    isScoreSettled_ = true;
  } else {
    model.ResetScore();
  }
  if (managerGUI) managerGUI->Hide();
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_LOADING, data.typesWindows.WINDOW_LOADING);
  if (const auto helper = TW_Helper::Instance) return helper->ReloadGame();
  Reload();
}

void GameManager::ToLevels() { Leave(); }

void GameManager::Leave() {
  if (inputControl) inputControl->isBlockButtons = true;
  Model& model = Core::M();
  // Three cases: a win not yet paid is turned into coins, an unfinished or lost board loses its
  // score, and a score already settled is left alone.
  if (isWinProcess && !isScoreSettled_) {
    model.ScoreToCoin();
    isScoreSettled_ = true;
  } else if (!isScoreSettled_) {
    model.ResetScore();
  }
  // Runs before the return because gravity is shared physics state that the board must not leave
  // changed.
  GameStop();
  shell::HubLink::ReturnToHub();
}

void GameManager::TO_SHOP() {
  const DataGameDefines& data = Core::D();
  Show(data.typesScreens.SCREEN_SHOP, data.typesWindows.WINDOW_SHOP);
}

Handle<GUI_Loader> GameManager::CreateLoader() {
  AddMenuTemplates();
  const look::GroupView screen = look::Screen(node, "loader", look::Layer::Overlay);
  const Handle<Component> made = GUILoader::Instantiate("GUI/Canvas_LOADER", screen);
  const Handle<GUI_Loader> created = made ? made->node->Get<GUI_Loader>() : Handle<GUI_Loader>();
  if (!created) return created;
  if (gui_camera) created->SetCamera(gui_camera);
  created->SetStartValue();
  created->SetIsShow(true);
  return created;
}

void GameManager::Screenshot(const std::string& style, const std::string& level) {
  StartRoutine(ScreenshotRoutine(style, level), "screenshot");
}

// Takes its strings by value: the coroutine goes on after the caller has returned, when references
// to the caller's arguments might dangle.
Routine GameManager::ScreenshotRoutine(std::string style, std::string level) {
  co_await EndOfFrame();
  if (managerGUI) managerGUI->Hide();
  // A level's picture is its board alone: the home button and the coins, which stand over every window, go too.
  const Handle<Node> ui = managerGUI && managerGUI->hud ? managerGUI->hud->Parent() : Handle<Node>();
  const bool isUIShown = ui && ui->IsActiveSelf();
  if (ui) ui->SetActive(false);
  // A frame has to pass with everything hidden before the picture is taken.
  co_await EndOfFrame();
  const Image screen = Graphics::Capture(static_cast<int>(look::kScreenSize.x), static_cast<int>(look::kScreenSize.y));
  if (ui) ui->SetActive(isUIShown);
  const std::filesystem::path file = Folders::Data() / fmt::format("{}_{}_progress.png", style, level);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!(stream << screen.EncodeJpeg(90))) {
    Log::Error("Cannot write {}", file.string());
    co_return;
  }
  Log::Info("screenShotPath {}", file.string());
}

void GameManager::Show(const TypeScreen& screen, const TypeWindow& window) {
  // Screen and window are changed as a pair, since the buttons of a window are interpreted by the
  // current screen.
  Core::M().SetTypeScreenCurrent(screen);
  if (managerGUI) managerGUI->OpenWindow(window);
}

// ---- Buttons

void GameManager::ActionOnEventClickButton(ButtonCustomNew& button) {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesButtons& b = data.typesButtons;
  const TypesScreens& s = data.typesScreens;
  const TypesWindows& w = data.typesWindows;
  const TypeButton* type = button.typeButton;
  // Read once, before any branch changes it: what YES, NO, OK, HOME and NEXT do depends on the
  // screen they are pressed on. A button that fits no branch is ignored.
  const TypeScreen* screen = model.typeScreenCurrent();
  const auto click = [] { SoundManager::Play("click"); };
  if (type == &b.BUTTON_SOUND) {
    click();
    model.Value(data.typesIndication.INDICATION_SOUND).ChangeValue(true, 0);
  } else if (type == &b.BUTTON_BOOST_LEFT || type == &b.BUTTON_BOOST_RIGHT) {
    BoostPressed(type == &b.BUTTON_BOOST_LEFT);
  } else if (type == &b.BUTTON_BACK) {
    click();
    if (screen == &s.SCREEN_SHOP || screen == &s.SCREEN_ACHIVE_GIFT) {
      Show(s.SCREEN_GAMEMENU, w.WINDOW_GAMEMENU);
      level->ballController->SetView(true);
    } else if (screen == &s.SCREEN_GAMEPLAY) {
      if (managerGUI) managerGUI->Hide();
      GameStop();
      model.ResetScore();
      ToLevels();
    }
  } else if (type == &b.BUTTON_TO_LEVELS) {
    click();
    if (managerGUI) managerGUI->Hide();
    ToLevels();
  } else if (type == &b.BUTTON_ACHIVE) {
    ValuesIndication& achive = model.Value(data.typesIndication.INDICATION_BUTTON_ACHIVE);
    if (achive.Text() == "notification") achive.SetValue("done", 0);
    model.SetTypeScreenCurrent(s.SCREEN_ACHIVE_GIFT);
    click();
    if (managerGUI) managerGUI->OpenWindow(w.WINDOW_ACHIEV);
    if (level) level->ballController->SetView(false);
  } else if (type == &b.BUTTON_SHOP) {
    model.SetTypeScreenCurrent(s.SCREEN_SHOP);
    click();
    if (managerGUI) managerGUI->OpenWindow(w.WINDOW_SHOP);
    if (level) level->ballController->SetView(false);
  } else if (type == &b.BUTTON_COIN_TO_CRYSTAL) {
    click();
    // Affordability is checked before the question is asked; the exchange itself waits for
    // BUTTON_YES.
    model.CheckUseCoin(1000) ? Show(s.SCREEN_COIN_TO_CRYSTAL, w.WINDOW_COIN_TO_CRYSTAL)
                             : Show(s.SCREEN_NO_COIN, w.WINDOW_NO_COIN);
  } else if (type == &b.BUTTON_CRYSTAL_TO_COIN) {
    click();
    model.CheckUseCrystal(1) ? Show(s.SCREEN_CRYSTAL_TO_COIN, w.WINDOW_CRYSTAL_TO_COIN)
                             : Show(s.SCREEN_NO_CRYSTAL, w.WINDOW_NO_CRYSTAL);
  } else if (type == &b.BUTTON_YES) {
    click();
    if (screen == &s.SCREEN_CRYSTAL_TO_COIN) {
      model.CrystalToCoin();
      TO_SHOP();
    } else if (screen == &s.SCREEN_COIN_TO_CRYSTAL) {
      model.CoinToCrystal();
      TO_SHOP();
    } else if (screen == &s.SCREEN_SELECT_BALL) {
      model.SelectBall(CURSOR_SHOP_ITEM_BALL_INT);
      TO_SHOP();
    }
  } else if (type == &b.BUTTON_NO) {
    click();
    if (screen == &s.SCREEN_CRYSTAL_TO_COIN || screen == &s.SCREEN_COIN_TO_CRYSTAL || screen == &s.SCREEN_SELECT_BALL ||
        screen == &s.SCREEN_WINDOW_UNLOCK_BALL) {
      TO_SHOP();
    }
  } else if (type == &b.BUTTON_OK) {
    click();
    if (screen == &s.SCREEN_NO_COIN || screen == &s.SCREEN_NO_CRYSTAL) TO_SHOP();
    if (screen == &s.SCREEN_WINDOW_RATE) RateLater();
  } else if (type == &b.BUTTON_SHOP_BALL) {
    BallShopPressed(button);
  } else if (type == &b.BUTTON_UNLOCK) {
    if (screen == &s.SCREEN_WINDOW_UNLOCK_BALL) BuyBall();
  } else if (type == &b.BUTTON_NEXT) {
    if (screen == &s.SCREEN_WINDOW_WIN) {
      isGoHome = false;
      EndWinProcess();
    }
  } else if (type == &b.BUTTON_HOME) {
    if (screen == &s.SCREEN_WINDOW_LOSE) {
      Replay();
    } else if (screen == &s.SCREEN_WINDOW_WIN) {
      isGoHome = true;
      Replay();
    }
  } else if (type == &b.BUTTON_REPLAY) {
    GameStop();
    Replay();
  } else if (type == &b.BUTTON_RATE) {
    ValuesIndication& rate = model.Value(data.typesIndication.INDICATION_RATE);
    if (!rate.Bool()) rate.SetValue(true, 0);
    platform::OpenUrl(data.ANDROID_URL);
  } else if (type == &b.BUTTON_RATE_STAR) {
    // Names count from 0, so "4" becomes 5 stars; a name that is no number falls back to 0 and
    // gives 1.
    int stars = 0;
    try {
      stars = std::stoi(button.Name);
    } catch (const std::exception&) {
    }
    RatePressed(stars + 1);
  } else if (type == &b.BUTTON_LEFT_STYLE || type == &b.BUTTON_RIGHT_STYLE) {
    SwitchStyle(type == &b.BUTTON_RIGHT_STYLE);
  } else if (type == &b.BUTTON_MORE) {
    platform::OpenUrl(data.ANDROID_STUDIO_URL);
  } else if (type == &b.BUTTON_PRIVACE) {
    platform::OpenUrl(data.PRIVATE_POLICY);
  }
}

void GameManager::BoostPressed(bool isLeft) {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const PricesValue& p = data.pricesValue;
  const TypesLevelAction& a = data.typesLevelAction;
  int price = 0;
  const TypeLevelAction* levelCommand = nullptr;
  // Style and side choose both price and command. For an unknown style the price stays 0 and the
  // command null, and ActionBoost then just plays its sound.
  if (model.current_style() == "wood") {
    price = isLeft ? p.PRICE_CRYSTAL_WOOD_LEFT_BOOST : p.PRICE_CRYSTAL_WOOD_RIGHT_BOOST;
    levelCommand = isLeft ? &a.LEVEL_ACTION_BOOST_SLOWMOTION : &a.LEVEL_ACTION_BOOST_FLIPPERS;
  } else if (model.current_style() == "steam") {
    price = isLeft ? p.PRICE_CRYSTAL_STEAM_LEFT_BOOST : p.PRICE_CRYSTAL_STEAM_RIGHT_BOOST;
    levelCommand = isLeft ? &a.LEVEL_ACTION_BOOST_SLOWMOTION : &a.LEVEL_ACTION_BOOST_ADD_TIME;
  } else if (model.current_style() == "neon") {
    price = isLeft ? p.PRICE_CRYSTAL_NEON_LEFT_BOOST : p.PRICE_CRYSTAL_NEON_RIGHT_BOOST;
    levelCommand = isLeft ? &a.LEVEL_ACTION_BOOST_SUPER_BALL : &a.LEVEL_ACTION_BOOST_FLIPPERS;
  }
  ValuesIndication& boost = isLeft ? model.valueLeftBoost() : model.valueRightBoost();
  // A boost marked "use" was already spent on this ball; NewGame resets both through
  // RecoveryValue.
  if (boost.Text() == "use") return;
  // A false flag means the boost is not owned, so it is bought first; if the payment fails, a
  // sound is played and nothing changes. An owned boost costs nothing.
  if (!boost.Bool()) {
    if (!model.TryUseCrystal(price)) {
      SoundManager::Play("but1");
      return;
    }
    boost.SetValue(true, 0);
  }
  boost.SetValue(0.f, 0);
  boost.SetValue("use", 0);
  boostCommand = {.typeLevelAction = levelCommand, .isAction = true};
  ActionBoost(levelCommand ? &boostCommand : nullptr);
}

void GameManager::ActionBoost(const ScriptableLevelAction* levelCommand) {
  SoundManager::Play("pinball_buttons");
  if (!levelCommand) return;
  // Extra time belongs to the model's timer, so this one command does not reach the level.
  if (levelCommand->typeLevelAction == &Core::D().typesLevelAction.LEVEL_ACTION_BOOST_ADD_TIME) {
    Core::M().Boost30Sec();
    return;
  }
  level->LevelAction(*levelCommand);
}

void GameManager::BallShopPressed(ButtonCustomNew& button) {
  Model& model = Core::M();
  const DataGameDefines& data = Core::D();
  const TypesScreens& s = data.typesScreens;
  const TypesWindows& w = data.typesWindows;
  Log::Info("dataButton.typeButton == Core.Q.Data.typesButtons.BUTTON_SHOP_BALL");
  CURSOR_SHOP_ITEM_BALL_STR = button.Name;
  int number = 0;
  try {
    number = std::stoi(button.Name);
  } catch (const std::exception&) {
    return;
  }
  // Button names count from 1 and the cursor from 0, so "3" selects index 2. A number out of range
  // leaves the index as it was.
  if (number < 1 || number > model.BallCount()) return;
  CURSOR_SHOP_ITEM_BALL_INT = number - 1;
  const ValuesIndication& balls = model.Value(data.typesIndication.INDICATION_BALLS);
  // The text tells a ball's state: "coin" or "crystal" is the currency of a locked ball, and an
  // emptied text marks an owned one.
  const std::string kind = balls.Text(CURSOR_SHOP_ITEM_BALL_INT);
  const int price = balls.Int(CURSOR_SHOP_ITEM_BALL_INT);
  if (kind == "coin") {
    model.CheckUseCoin(price) ? Show(s.SCREEN_WINDOW_UNLOCK_BALL, w.WINDOW_UNLOCK_BALL)
                              : Show(s.SCREEN_NO_COIN, w.WINDOW_NO_COIN);
  } else if (kind == "crystal") {
    model.CheckUseCrystal(price) ? Show(s.SCREEN_WINDOW_UNLOCK_BALL, w.WINDOW_UNLOCK_BALL)
                                 : Show(s.SCREEN_NO_CRYSTAL, w.WINDOW_NO_CRYSTAL);
  } else if (kind.empty() && model.BallCurrent() != CURSOR_SHOP_ITEM_BALL_INT) {
    // Reached for an owned ball that is not the current one; pressing the current ball does
    // nothing.
    Show(s.SCREEN_SELECT_BALL, w.WINDOW_SELECT_BALL);
  }
}

void GameManager::BuyBall() {
  Model& model = Core::M();
  ValuesIndication& balls = model.Value(Core::D().typesIndication.INDICATION_BALLS);
  const int index = CURSOR_SHOP_ITEM_BALL_INT;
  const std::string kind = balls.Text(index);
  const int price = balls.Int(index);
  // Nothing is granted unless the payment goes through.
  const bool isPaid = kind == "coin" ? model.TryUseCoin(price) : kind == "crystal" ? model.TryUseCrystal(price) : false;
  if (isPaid) {
    // Clearing the currency marks the ball as owned, so a later press can offer to select it.
    balls.SetValue(std::string(), index);
    model.SelectBall(index);
  }
  TO_SHOP();
}

}  // namespace flipper
