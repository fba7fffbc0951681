// The level-select screen: a page of level cells for each board style, with their stars, locks and prices.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/resources.hpp"
#include "minigames/flipper/gui.hpp"

namespace flipper {

class ButtonSelectLevel;
class MenuLevels;

// A style's bar over the page, with its back button.
class GUI_TopBox : public ItemGUI {
 public:
  Event<ButtonCustomNew*> eventPressedButton;
  std::vector<Handle<ButtonCustomNew>> buttons;
  void Init() override;
};

// The loading screen's bar.
class GUI_Loader : public ItemGUI {
 public:
  Handle<Widget> fillProgress;
  Handle<Label> textProgress;
  float fullWidth = 400;
  void SetStartValue() { SetValue(0); }
  void SetValue(float value);
  void SetIsShow(bool isShown);
};

class GUIMenu : public Component {
 public:
  Handle<ButtonCustomNew> buttonLeftStyle, buttonRightStyle;
  Handle<GUI_Loader> gui_Loader;
  Handle<Node> frontGUI, area;
  std::function<Handle<MenuLevels>(Handle<Node> parent)> protoformMenuLevels;
  Handle<UISprite> back;
  Handle<MenuLevels> menuLevels;
  bool isBlockButtons = false;
  std::vector<Handle<GUI_TopBox>> listGUITopBox;
  std::string currentLevelButton;
  // Where a chosen level goes; the game scene, loaded alone, when it is empty.
  std::function<void()> loadSceneGame;

  void Start() override;
  void OnDestroy() override;
  void ActionOnEventPressedButton(ButtonCustomNew* button);
  void LoadMenuLevelsStyle(const std::string& style);
  void SetTopBoxActual();
  void LoadSceneGame();
  void TO_SELECT_WINDOW();
  void SwitchButtons(const TypeScreen* screen);
  void SwitchStyle(bool isRight);
  void UnloadMenuLevels();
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
