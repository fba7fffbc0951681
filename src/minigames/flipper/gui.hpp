// The game's own window layer: widgets that fade as one, windows made from templates by name, and the loader that
// makes them and gathers every press of their buttons into one event. Also the window contents for a ball shop, an
// achievement page, a daily box, a star box and a roulette.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/tween/sequence.hpp"
#include "minigames/flipper/values.hpp"
#include "shell/bases/singleton.hpp"

namespace engine {
class Label;
class UIRoot;
class UISprite;
class Widget;
}  // namespace engine

namespace flipper {

using namespace engine;

class ButtonCustomNew;
class ButtonGameMenu;
class ButtonStyleSwitch;
class GUI_TopBox;
class IndicationValue;

// The base of the game's widgets: a fade group over the node, and the visibility last set.
class ItemGUI : public Component {
 public:
  Handle<Widget> cg;

  virtual void Init();
  virtual void SetIsVisible(bool isVisible);
  virtual bool IsVisible() const { return isVisible_; }
  virtual void Reset() {}

 protected:
  bool isVisible_ = false;
};

// A whole window, made from the template "GUI/GUI_Window_" + its token's text.
class WindowGUI : public ItemGUI {
 public:
  std::vector<Handle<ButtonCustomNew>> buttons;
  std::vector<Handle<IndicationValue>> indication;  // the window's own value labels
  Handle<Widget> rc;
  Event<ButtonCustomNew*> eventPressedButton;
  const TypeWindow* typeWindow = nullptr;

  void SetEventButtons();
  void EventPressedButton(ButtonCustomNew* button) { eventPressedButton.Raise(button); }
  void SetRect();
  void SetIsVisible(bool isVisible) override;
  void Reset() override { SetIsVisible(false); }
};

// A template of the packaged resources: builds its object under the parent and answers its root component.
using GuiTemplate = std::function<Handle<Component>(Handle<Node> parent)>;

// Makes windows by token and remembers them; every press of their buttons comes out of `eventPressedButton`.
class GUILoader : public shell::Singleton<GUILoader> {
 public:
  std::string STR_GUI = "GUI/";
  Event<ButtonCustomNew*> eventPressedButton;
  std::vector<Handle<WindowGUI>> listGUIWindow;  // in load order; a destroyed one counts as absent
  Handle<Node> windowsParent;                    // where windows are made: the screen of the scene that asks

  static void AddTemplate(std::string path, GuiTemplate make);
  static bool HasTemplate(const std::string& path);
  // Builds the template at the path under `parent`; none if there is no such template.
  static Handle<Component> Instantiate(const std::string& path, Handle<Node> parent);

  Handle<WindowGUI> GetWindow(const TypeWindow& type);
  void HideWindow(const TypeWindow& type);
  // A new button at each call, from "GUI/GUI_PlayMenu_" + the current style + "_" + the token's text, under `parent`.
  Handle<ButtonGameMenu> GetMenuGameButton(const TypeButton& type, Handle<Node> parent);
  // Likewise from "GUI/GUI_Button_" + the token's text. Nothing in the game calls it.
  Handle<ButtonStyleSwitch> GetButtonStyleSwitch(const TypeButton& type, Handle<Node> parent);
  void Button_removeEvents(ButtonCustomNew* button);
  // A style's top box, "GUI/GUI_TopBox_" + style, made anew at each call, set up and heard.
  Handle<GUI_TopBox> Load_GUI_TopBox(const std::string& style, Handle<Node> parent);
  void TopBox_eventDestroy(GUI_TopBox* box);
  // A top box under `parent`, shown at once or slid in. Nothing in the game calls it.
  Sequence GUI_TopBox_Show(const std::string& style, Handle<Node> parent, bool isFast);
  void EventPressedButton(ButtonCustomNew* button) { eventPressedButton.Raise(button); }
};

// ---- The window manager's four layers, each a canvas of its own sorted by the definitions' `OrdersLayers`

class GUI_MANAGER_LAYER : public Component {
 public:
  Handle<Widget> cg;
  Handle<UIRoot> canvas;

 protected:
  void InitCanvas(int order);
  void SetShown(bool isShown, bool takesPointer);
};

// Under the windows of the shop and the achievements.
class GUI_MANAGER_BACKGROUND : public GUI_MANAGER_LAYER {
 public:
  void Init();
  void Show() { SetShown(true, true); }
  void Hide() { SetShown(false, true); }
};

// The play screen's own buttons, the boosts and a boss's replay; showing it changes only its alpha.
class GUI_MANAGER_MAIN : public GUI_MANAGER_LAYER {
 public:
  Handle<ButtonGameMenu> buttonGameMenuLeftBoost, buttonGameMenuRightBoost, buttonGameMenuRightBossReplay;
  Event<ButtonCustomNew*> eventPressedButton;
  // Where the buttons stand, from the middle of the screen.
  Vec2 leftPosition{-263.7f, -548}, rightPosition{263.7f, -548};

  void Init();
  void Show() { SetShown(true, false); }
  void Hide() { SetShown(false, false); }
  // None before the launch or while loading; in play a boss's replay alone, or else the two boosts.
  void SwitchButtons(const TypeScreen* screen);
  void SetButtonStyleSwitch(ButtonStyleSwitch& button, bool isLeft);
  void OnDestroy() override;

 private:
  void SetFill(const Handle<ButtonGameMenu>& button, float amount);
};

// Takes the whole-screen windows (the shop, the achievements) in its area.
class GUI_MANAGER_BASE : public GUI_MANAGER_LAYER {
 public:
  Handle<Node> area;
  Handle<Node> area_bottom_ADS;  // kept free at the bottom
  std::vector<Handle<GUI_TopBox>> listGUITopBox;
  void Init();
  void Start() override;
  void Show() { SetShown(true, false); }
  void Hide() { SetShown(false, false); }
  void ShowWindow(WindowGUI& window);
  void HideWindow() {}
  // The top box of the current style shown, the others hidden. Nothing in the game calls it.
  void SetTopBoxActual();
};

// One window at a time over everything, grown out of its area over a dimmed screen.
class GUI_MANAGER_POPUP : public GUI_MANAGER_LAYER {
 public:
  Handle<Node> area;
  Handle<Node> blackScreenImage;
  Sequence seqShow, seqHide;
  void Init();
  void Show() { SetShown(true, true); }
  void Hide() { SetShown(false, true); }
  void ShowWindow(WindowGUI& window);
  void HideWindow();
  void OnDestroy() override { seqHide.Kill(); }
};

// A text and its value.
class LabelGUI : public ItemGUI {
 public:
  Handle<Label> text, value;
  const TypeIndicationValue* typeIndicationValue = nullptr;
  ValuesIndication* Data = nullptr;
  const TypeIndicationValue* Type() const { return typeIndicationValue; }
  void SetValue(const std::string& shown);
  void Reset() override { SetIsVisible(false); }
};

// The content of the win, lose and rating windows: the win's three stars, its coin and crystal blocks, and the
// rating's five stars.
class GUI_Window_Dialog : public WindowGUI {
 public:
  float interval_animation_star = 0.1f;
  std::vector<Handle<Node>> stars;  // star1 to star5 of the rating
  Handle<Label> valueCrystal, valueCoin;
  Handle<Node> blockSTARS, blockCOIN, blockCRYSTAL;
  std::vector<Handle<Node>> starsWin;  // star1_win to star3_win

  // `count` stars of this win, `delta` of them new: the old ones at once, the new ones after 0.7 s.
  void ShowStarsWin(int count, int delta);
  void ShowStars(int count);
};

// ---- Window contents

class GUIShopItemVirt;

// The ball shop: one cell a ball, drawn from the saved list of balls.
class GUIWindow_Shop : public WindowGUI {
 public:
  Handle<Node> rectTransformPageShopVirt;
  std::vector<Handle<GUIShopItemVirt>> listButtonShopVirt;
  std::vector<Handle<ButtonCustomNew>> listButtonCustomNews;

  void Init() override;
  void GenerateItems();
  void UpdateBallsState(ValuesIndication* balls);
  void UpdateItems(const ValuesIndication& balls);
  void OnDestroy() override;
};

class GUIShopItemVirt : public Component {
 public:
  Handle<UISprite> imageSelect, imageBackPrice, imageBallAvatar;
  Handle<Node> go_coin, go_crystal, go_done;
  Handle<Label> textValue;
};

class GUIAchiveItem : public Component {};
class GUIAchiveItemCreator : public GUIAchiveItem {
 public:
  std::vector<Handle<UISprite>> listImages;
  void Create();  // reads the images' scales and changes nothing
};

class WindowGUI_Achiev : public WindowGUI {
 public:
  Handle<GUIAchiveItem> GUIAchiveItem_;
  Handle<Node> privacyPolicy;
  void Init() override { ItemGUI::Init(); }
};

class GUIBoxStarItem : public ItemGUI {
 public:
  Handle<UISprite> starOn;
  bool IsStarOn() const { return isStarOn_; }
  void SetIsStarOn(bool isOn);

 private:
  bool isStarOn_ = false;
};

class GUIBoxStar : public Component {
 public:
  std::vector<Handle<GUIBoxStarItem>> listGUIBoxStartItems;
};

enum class TypeGUIDailyItem { None = 0, Take = 1, Available = 2, Unavailable = 3 };

class GUIDailyItem : public ItemGUI {
 public:
  Handle<Label> title, value;
  Handle<Widget> thisRectTrasform;
  TypeGUIDailyItem TypeDailyItem = TypeGUIDailyItem::None;
  void Init(const std::string& titleText, const std::string& valueText);
};

class GUIDailyBox : public ItemGUI {
 public:
  std::vector<Handle<Node>> listNodeDailyItem;
  std::function<Handle<GUIDailyItem>(Handle<Node> parent)> protoformGUIDailyItem;
  std::vector<Handle<GUIDailyItem>> items;
  void Init() override;
  void Start() override { Init(); }
  void CreateItems();
};

class GUIRoulette : public ItemGUI {
 public:
  Handle<Node> rouletteRotateItem;
  void RotateRoulette();
};

// The game's window templates and the shop cell, under "GUI/".
void AddWindowTemplates();

}  // namespace flipper
