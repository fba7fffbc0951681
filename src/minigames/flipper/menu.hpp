// The level-select screen: a page of level cells for each board style, with their stars, locks and prices.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/routine.hpp"
#include "minigames/flipper/gui.hpp"

namespace engine {
class Camera;
}

namespace flipper {

class ButtonSelectLevel;
class MenuLevels;

class GUI_CountItems;
class GUI_Indication_SCORE;
class IndicationValue;
class ButtonStyleSwitch;

// A style's bar over the page: its buttons, the ball count and score of play, and the game's coins and crystals. It
// slides in from above and out again.
class GUI_TopBox : public ItemGUI {
 public:
  Handle<Node> rc;
  Handle<flipper::GUI_CountItems> GUI_CountItems;
  Handle<flipper::GUI_Indication_SCORE> GUI_Indication_SCORE;
  std::vector<Handle<IndicationValue>> listLabelGUI;
  std::vector<Handle<ButtonCustomNew>> listButtonCustomNew;
  float OFFSET_ANIMATION_HIDE = 200;  // from where it rests, when off screen
  float OFFSET_ANIMATION_SHOW = 0;
  Event<ButtonCustomNew*> eventPressedButton;
  Event<GUI_TopBox*> eventDestroy;
  Handle<IndicationValue> indicationCoin, indicationCrystal;
  Handle<ButtonCustomNew> ButtonCustomNew_SoundOffOn;
  bool isOutScreen = true;
  bool isShow = false;
  float restY = 0;  // where the template puts it

  void Init() override;
  void EventPressedButton(ButtonCustomNew* button) { eventPressedButton.Raise(button); }
  // The ball count and score on the screens of play only; the level list's button on the game menu only, and the
  // back button everywhere else.
  void SwitchButtons(const TypeScreen* screen);
  Sequence Show();
  Sequence Hide();
  bool IsShowFast() const { return isShow; }
  void SetIsShowFast(bool isShown);
  void SetParams();
  void OnDestroy() override;
};

// The loading screen's bar and its share in percent.
class GUI_LoaderProgress : public Component {
 public:
  Handle<Label> textProgress;
  Handle<UISprite> fillProgress;
  void SetStartValue() { SetValue(0); }
  void SetValue(float value);
};

// The loading screen.
class GUI_Loader : public ItemGUI {
 public:
  Handle<GUI_LoaderProgress> gUI_LoaderProgress;
  float planeDistance = 1;  // from a camera that it is drawn for
  // Its canvas drawn for that camera, filling its view at `planeDistance`; none: over the screen again.
  void SetCamera(Handle<Camera> camera);
  void SetStartValue() { SetValue(0); }
  void SetValue(float value);
  void SetIsShow(bool isShown);
};

// A page of style buttons; nothing hears its presses.
class MenuStyles : public Component {
 public:
  std::vector<Handle<ButtonCustomNew>> listButtonCustomNews;
  Event<ButtonCustomNew*> eventPressedButton;
  void Start() override;
  void EventPressedButton(ButtonCustomNew* button) { eventPressedButton.Raise(button); }
};

// The hardware back key has no part in the game: a back press is an ordinary back button.
class AndroidBackButtonHandler : public Component {};

class GUIMenu : public Component {
 public:
  Handle<ButtonStyleSwitch> buttonLeftStyle, buttonRightStyle;
  Handle<GUI_MANAGER_POPUP> gui_manager_popup;
  Handle<GUI_Loader> gui_Loader;
  Handle<Node> frontGUI;         // takes the style buttons and the top bars
  Handle<Node> area;             // takes the level page
  Handle<Node> area_bottom_ADS;  // at the bottom, off
  std::function<Handle<MenuLevels>(Handle<Node> parent)> protoformMenuLevels;
  Handle<UISprite> back;
  SpritePtr spriteBack_wood, spriteBack_steam, spriteBack_neon, spriteBack_selectStyle;  // the last is not used
  Handle<MenuStyles> menuStyles;                                                         // not used
  Handle<MenuLevels> menuLevels;
  bool isBlockButtons = false;
  std::vector<Handle<GUI_TopBox>> listGUITopBox;
  std::string currentLevelButton;
  Handle<WindowGUI> second_window;  // nothing in the menu sets it
  // Where a chosen level goes; the game scene, loaded alone, when it is empty.
  std::function<void()> loadSceneGame;

  void Start() override;
  void OnDestroy() override;
  void ActionOnEventPressedButton(ButtonCustomNew* button);
  void LoadMenuLevelsStyle(const std::string& style);
  void SetTopBoxActual();
  void LoadSceneGame();
  void TO_SELECT_WINDOW();
  void OpenWindow(const TypeWindow& window);
  void SwitchButtons(const TypeScreen* screen);
  // Under the front with its anchored position at zero: its anchors place it.
  void SetButtonStyleSwitch(ButtonStyleSwitch& button, bool isLeft);
  void SwitchStyle(bool isRight);
  void UnloadMenuLevels();

 private:
  Routine SwitchStyleRoutine(bool isRight);
  Routine LoadSceneGameRoutine();
};

class MenuLevels : public Component {
 public:
  std::vector<Handle<ButtonCustomNew>> listButtonCustomNews;
  Handle<Node> nodeContent;
  bool isStartDestroy = false;
  Event<ButtonCustomNew*> eventPressedButton;
  std::vector<Handle<ButtonSelectLevel>> listButtonSelectLevels;

  void Start() override { Init(); }
  void Init();
  void EventPressedButton(ButtonCustomNew* button);
  void UpdateLevelsButtons(ValuesIndication* states);
  void OnDestroy() override;

  // The cell's picture of a level: its saved progress picture when there is one that decodes, else its packaged
  // preview.
  static void SetButtonImageProgress(ButtonSelectLevel& cell, const std::string& style, const std::string& level);
  // style + "_" + level + "_progress.png" in the data folder; none when it is missing or does not decode.
  static SpritePtr TryLoadingSaveProgress(const std::string& style, const std::string& level);
  // "preview/" + style + "_" + level + "_base".
  static SpritePtr LoadingBaseProgress(const std::string& style, const std::string& level);
  static SpritePtr LoadNewSprite(const std::string& path);
  static TexturePtr LoadTexture(const std::string& path);
  static SpritePtr ConvertTextureToSprite(TexturePtr texture);

 private:
  const TypeIndicationValue* states_ = nullptr;
};

// A level cell: its stars when it is open, a lock and its price when it is not.
class ButtonSelectLevel : public Component {
 public:
  Handle<Node> star1_on, star1_off, star2_on, star2_off, star3_on, star3_off;
  Handle<Node> imageLock, countItemsStar, textBoss, boxPrice, boxPriceCrystal;
  Handle<Label> boxPriceTextPrice, boxPriceTextPriceCrystal;
  Handle<Node> back_indication, backBlackHalf, frame_on, frame_off;
  Handle<UISprite> Image;
  int indexLevel = 0;
};

// The cell's picture: the saved progress picture when there is one, else the packaged preview.
SpritePtr LevelPreview(const std::string& style, const std::string& level);

// The menu's templates: a level page and the level cell and top bar of each style.
void AddMenuTemplates();

}  // namespace flipper
