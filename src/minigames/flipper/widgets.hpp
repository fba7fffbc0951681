// The game's widgets: buttons known by their token, the play screen's boost and replay buttons with their recharge
// fill and price, icons of three states, the ball count, the score and value labels. Each names a saved value by its
// token, hears it while it lives and redraws on every change.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "minigames/flipper/gui.hpp"

namespace flipper {

enum class SidePosition { None = 0, Left = 1, Right = 2 };

struct DataGameDefines;
class GUIIconStateThree;
class ButtonCustomNewBack;
class IndicationValue;

// A button of the game's own, known by its token and name. Its presses go to whoever listens to it, or else to the
// game's input.
class ButtonCustomNew : public ItemGUI {
 public:
  const TypeButton* typeButton = nullptr;
  const TypeStyle* typeStyle = nullptr;
  std::string Name;
  Handle<Node> nodeScale;  // scaled while pressed; none means no press animation
  float value_scale = 0.97f;
  std::vector<Handle<UISprite>> listImage;
  Handle<Label> buttonLabel;
  SidePosition sidePosition = SidePosition::None;
  std::vector<Handle<GUIIconStateThree>> listGUIIconStateThree;
  std::vector<Handle<ButtonCustomNewBack>> listBack;  // the first is a boost's recharge fill
  Handle<UISprite> Image;
  Event<ButtonCustomNew*> eventDestroy;
  Event<ButtonCustomNew*> eventPressed;  // a window's buttons tell their window; the others go to the game

  void Start() override { Init(); }
  // The pointer: down and up press and release it, a click publishes it unless it is disabled.
  void OnPointerDown() { SetIsPressed(true); }
  void OnPointerUp() { SetIsPressed(false); }
  void OnClick();
  void EventClick() { OnClick(); }
  bool IsPressed() const { return _isPressed; }
  void SetIsPressed(bool isPressed);
  bool IsDisable() const { return _IsDisable; }
  void SetIsDisable(bool isDisable);
  void SetIsActiveButton(bool isActive) { _IsActiveButton = isActive; }
  void EventDestroy(ButtonCustomNew* button) { eventDestroy.Raise(button); }

 protected:
  bool _IsDisable = false;
  bool _IsActiveButton = false;
  bool _isPressed = false;
};

// A boost or replay button of the play screen. A boost's price shows while the boost must be paid for.
class ButtonGameMenu : public ButtonCustomNew {
 public:
  Handle<ButtonCustomNewBack> buttonCustomNew;
  Handle<IndicationValue> IndicationValuePriceUnblock;
  const TypeIndicationValue* TypeIndication = nullptr;

  void Start() override;
  void OnDestroy() override;
  void SwitchIndicationPrice(ValuesIndication* value);
};

// The previous or next style's button, showing that style's icon.
class ButtonStyleSwitch : public ButtonCustomNew {
 public:
  void Init() override;
  void SetIcon(ValuesIndication* progress);
  void OnDestroy() override;
};

// The recharge fill behind a boost button: full while the boost runs, then the share of its recharge still to go.
class ButtonCustomNewBack : public Component {
 public:
  const TypeStyle* typeStyle = nullptr;
  Handle<UISprite> imageFill;
  const TypeIndicationValue* typeIndication = nullptr;

  void Start() override;
  void OnDestroy() override;
  void SetFill(float amount);
  float Fill() const;

 private:
  void Update(ValuesIndication* value, bool isLeft);
};

// An icon with an off, an on and a glowing state.
class GUIIconStateThree : public ItemGUI {
 public:
  Handle<Node> imageOff, imageOn, imageGlow;
  const TypeStyle* typeStyle = nullptr;
  const TypeButton* typeButton = nullptr;
  const TypeIndicationValue* typeIndication = nullptr;
  Handle<Node> backBlackHalf, frame_on, frame_off, back_indication;
  Sequence seq;

  void Start() override;
  void OnDestroy() override;
  // "notification" is on and glowing, "done" on, anything else off.
  void SwitchIconState(const std::string& state);
  bool IsAnimationIndication() const { return _isAnimationIndication; }
  void SetIsAnimationIndication(bool isAnimated);

 private:
  bool _isAnimationIndication = false;
};

// One ball icon for each ball in hand, the one in play included, in the look of the ball worn.
class GUI_CountItems : public ItemGUI {
 public:
  std::function<Handle<UISprite>(Handle<Node> parent)> protoformItem;
  bool isStartDestroy = false;
  std::vector<Handle<UISprite>> listImages;

  void Start() override;
  void OnDestroy() override;
  void SetCountItems(int count);
};

class GUI_Indication_SCORE : public ItemGUI {
 public:
  Handle<Label> textLabelScore, textValue;
  void Start() override;
  void OnDestroy() override;
};

// A value label; on a boost button, the negated price of that style's boost.
class IndicationValue : public ItemGUI {
 public:
  Handle<Label> text, textValue;
  Handle<UISprite> imageValue;
  const flipper::TypeIndicationValue* TypeIndicationValue = nullptr;
  const flipper::TypeStyle* TypeStyle = nullptr;
  void Start() override;
};

// The price of a boost of a style, in the hub's coins; 0 for an unknown style.
int BoostPrice(const DataGameDefines& data, const std::string& style, bool isLeft);

// The play screen's boost and replay buttons of every style, "GUI/GUI_PlayMenu_" + style + "_" + token.
void AddPlayMenuTemplates();

}  // namespace flipper
