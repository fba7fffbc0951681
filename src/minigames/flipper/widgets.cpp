/*
 * Ties the play screen's widgets to the model's saved values and builds the boost and replay
 * buttons. A widget registers a callback under its token in Start or Init and takes it back in
 * OnDestroy; in between, the model's calls drive the redraws. One boost value feeds several
 * widgets through its first elements: the text is the state, the float the recharge still to go,
 * the bool whether the price is hidden. Widgets compare tokens by address, so a template must hand
 * over the token pointers before Start reads them.
 */
#include "minigames/flipper/widgets.hpp"

#include <fmt/format.h>

#include "economy/exchange/plus_currency.hpp"
#include "engine/tween/tint.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/look.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {
namespace {

// The live model, if the game still has one: widgets let go of their values after it may have gone.
Model* LiveModel() {
  // An inactive Core counts too, so a widget destroyed while the game is switched off still finds
  // the model it registered with.
  const Handle<Core> core = Scenes::Find<Core>(Inactive::Include);
  return core && core->model ? core->model.get() : nullptr;
}

// Does nothing for a null token or once the model is gone, so an OnDestroy may call it even if its
// Start never chose a token.
void Unsubscribe(const TypeIndicationValue* token, const Handle<Object>& owner) {
  if (Model* model = LiveModel(); model && token) model->SetListerIndicationValueRemove(*token, owner);
}

}  // namespace

// Matches the token's text, not its address, so the style tokens must keep the texts wood, steam
// and neon; with another text the label would read -0.
int BoostPrice(const DataGameDefines& data, const std::string& style, bool isLeft) {
  const PricesValue& p = data.pricesValue;
  if (style == "wood") return isLeft ? p.PRICE_CRYSTAL_WOOD_LEFT_BOOST : p.PRICE_CRYSTAL_WOOD_RIGHT_BOOST;
  if (style == "steam") return isLeft ? p.PRICE_CRYSTAL_STEAM_LEFT_BOOST : p.PRICE_CRYSTAL_STEAM_RIGHT_BOOST;
  if (style == "neon") return isLeft ? p.PRICE_CRYSTAL_NEON_LEFT_BOOST : p.PRICE_CRYSTAL_NEON_RIGHT_BOOST;
  return 0;
}

// ---- Buttons

void ButtonCustomNew::SetIsPressed(bool isPressed) {
  // A repeated state is dropped, so a held button starts its tween once. A disabled button ignores
  // releases as well as presses, which is why SetIsDisable has to lift the press itself.
  if (_IsDisable || isPressed == _isPressed) return;
  _isPressed = isPressed;
  if (isPressed) {
    // Comes before the nodeScale test, so a button without a press animation also puts away the
    // currency helper's buttons and window.
    if (const auto plus = economy::PlusCurrency_Helper::Instance) {
      plus->ButtonsSetActive(false);
      plus->CloseWindow();
    }
  }
  if (!nodeScale) return;
  // Ends a scale tween still running on the node; otherwise a quick tap would leave the shrink and
  // the return pulling at the same scale.
  Sequence::KillAll(nodeScale);
  Animate(ScaleTo(nodeScale, isPressed ? value_scale : 1.f, 0.2f, Ease::OutQuart));
}

void ButtonCustomNew::SetIsDisable(bool isDisable) {
  _IsDisable = isDisable;
  if (!isDisable) return;
  // Cleared directly: with _IsDisable set, SetIsPressed would return at once and the button would
  // stay shrunk. Enabling needs no such step, as the scale was already sent back to 1.
  _isPressed = false;
  if (!nodeScale) return;
  Sequence::KillAll(nodeScale);
  Animate(ScaleTo(nodeScale, 1, 0.2f, Ease::OutQuart));
}

void ButtonGameMenu::Start() {
  Init();
  // A button without a price label, such as replay, stops here with TypeIndication null, which
  // makes its OnDestroy do nothing. A boost button takes its token from the label, so both follow
  // the same value.
  if (!IndicationValuePriceUnblock) return;
  TypeIndication = IndicationValuePriceUnblock->TypeIndicationValue;
  const TypesIndication& t = Core::D().typesIndication;
  if (TypeIndication != &t.INDICATION_BOOST_LEFT && TypeIndication != &t.INDICATION_BOOST_RIGHT) return;
  Core::M().SetListerIndicationValue(*TypeIndication, this, &ButtonGameMenu::SwitchIndicationPrice);
}

void ButtonGameMenu::OnDestroy() { Unsubscribe(TypeIndication, this); }

// A value without a bool reads as false, so the price stays visible until the first bool turns
// true.
void ButtonGameMenu::SwitchIndicationPrice(ValuesIndication* value) {
  if (IndicationValuePriceUnblock) IndicationValuePriceUnblock->node->SetActive(!value->Bool());
}

// The progress value is only the signal to redraw: SetIcon ignores its content and asks the model
// which style lies on the button's side.
void ButtonStyleSwitch::Init() {
  ItemGUI::Init();
  Core::M().SetListerIndicationValue(Core::D().typesIndication.INDICATION_PROGRESS, this, &ButtonStyleSwitch::SetIcon);
}

void ButtonStyleSwitch::SetIcon(ValuesIndication*) {
  const Model& model = Core::M();
  const TypesButtons& b = Core::D().typesButtons;
  const TypeStyle* shown = typeButton == &b.BUTTON_LEFT_STYLE    ? model.GetLeftStyle()
                           : typeButton == &b.BUTTON_RIGHT_STYLE ? model.GetRightStyle()
                                                                 : nullptr;
  // With any other token, or no style on that side, the icons stay as they were.
  if (!shown) return;
  for (const Handle<GUIIconStateThree>& icon : listGUIIconStateThree) {
    if (icon) icon->SetIsVisible(icon->typeStyle == shown);
  }
}

// Leaves the model first, then tells the eventDestroy listeners, who still receive a whole button.
void ButtonStyleSwitch::OnDestroy() {
  Unsubscribe(&Core::D().typesIndication.INDICATION_PROGRESS, this);
  EventDestroy(this);
}

// ---- The recharge fill

void ButtonCustomNewBack::Start() {
  const TypesIndication& t = Core::D().typesIndication;
  // The callback carries the side because the two boosts have separate recharge times to divide
  // by.
  if (typeIndication == &t.INDICATION_BOOST_LEFT) {
    Core::M().SetListerIndicationValue(
        t.INDICATION_BOOST_LEFT, this,
        [](ButtonCustomNewBack& self, ValuesIndication* value) { self.Update(value, true); });
  } else if (typeIndication == &t.INDICATION_BOOST_RIGHT) {
    Core::M().SetListerIndicationValue(
        t.INDICATION_BOOST_RIGHT, this,
        [](ButtonCustomNewBack& self, ValuesIndication* value) { self.Update(value, false); });
  }
}

void ButtonCustomNewBack::OnDestroy() { Unsubscribe(typeIndication, this); }

void ButtonCustomNewBack::Update(ValuesIndication* value, bool isLeft) {
  const DataGameDefines& data = Core::D();
  // The running state outranks the float: "use" fills the disc whatever time is stored. Otherwise
  // the fill is time left over full time, so 5 of 20 gives 0.25 and a charged boost gives 0. A
  // full time of 0 or less also gives 0, avoiding a division by zero.
  if (value->Text() == "use") return SetFill(1);
  const float full = isLeft ? data.TIME_ACTIVATE_LEFT_BOOST : data.TIME_ACTIVATE_RIGHT_BOOST;
  SetFill(full > 0 ? value->Float() / full : 0);
}

void ButtonCustomNewBack::SetFill(float amount) {
  if (imageFill) imageFill->fillAmount = amount;
}

float ButtonCustomNewBack::Fill() const { return imageFill ? imageFill->fillAmount : 0; }

// ---- Icons of three states

void GUIIconStateThree::Start() {
  const TypesIndication& t = Core::D().typesIndication;
  if (!typeIndication) return;
  Model& model = Core::M();
  // Sound is a plain switch read from the bool; the boosts, shop and achievements are read from
  // the text. A token outside both branches gets no listener.
  if (typeIndication == &t.INDICATION_SOUND) {
    model.SetListerIndicationValue(t.INDICATION_SOUND, this, [](GUIIconStateThree& self, ValuesIndication* value) {
      if (!self.imageOn || !self.imageOff) return;
      self.imageOn->SetActive(value->Bool());
      self.imageOff->SetActive(!value->Bool());
    });
  } else if (typeIndication == &t.INDICATION_BOOST_LEFT || typeIndication == &t.INDICATION_BOOST_RIGHT ||
             typeIndication == &t.INDICATION_BUTTON_SHOP || typeIndication == &t.INDICATION_BUTTON_ACHIVE) {
    model.SetListerIndicationValue(*typeIndication, this, [](GUIIconStateThree& self, ValuesIndication* value) {
      self.SwitchIconState(value->Text());
    });
  }
}

void GUIIconStateThree::OnDestroy() {
  // The pulse calls back into this icon, so it is stopped before the icon goes.
  seq.Kill();
  Unsubscribe(typeIndication, this);
}

void GUIIconStateThree::SwitchIconState(const std::string& state) {
  // Both nodes are required: with either one missing the state is ignored and the glow is not
  // touched.
  if (!imageOn || !imageOff) return;
  const bool isOn = state == "notification" || state == "done";
  imageOff->SetActive(!isOn);
  imageOn->SetActive(isOn);
  SetIsAnimationIndication(state == "notification");
}

void GUIIconStateThree::SetIsAnimationIndication(bool isAnimated) {
  if (!imageGlow) return;
  _isAnimationIndication = isAnimated;
  // Both kills are needed: the pulse is owned by this icon and kept in seq, while the fade-out
  // below belongs to the glow node and is not kept. Going from "notification" to "done" would
  // otherwise leave the pulse lighting the glow again.
  Sequence::KillAll(imageGlow);
  seq.Kill();
  if (isAnimated) {
    // One turn lasts 0.8 seconds, 0.4 up and 0.4 down. The call at its head repeats every turn: it
    // wakes the glow node, which an earlier fade-out left inactive, or ends the loop if the node
    // is gone.
    seq = Sequence(this)
              .Call({this,
                     [](GUIIconStateThree& self) {
                       if (self.imageGlow) return self.imageGlow->SetActive(true);
                       self.seq.Kill();
                     }})
              .Then(FadeTo(imageGlow, 1, 0.4f, Ease::InCirc))
              .Then(FadeTo(imageGlow, 0, 0.4f, Ease::OutCirc))
              .Loop();
  } else {
    // The node is switched off only after its alpha reaches 0, so the glow dies away instead of
    // vanishing.
    Sequence(imageGlow).Then(FadeTo(imageGlow, 0, 0.4f, Ease::Linear)).Call({imageGlow, [](Node& glow) {
                                                                               glow.SetActive(false);
                                                                             }});
  }
}

// ---- The ball count and the score

void GUI_CountItems::Start() {
  Init();
  const TypesIndication& t = Core::D().typesIndication;
  Model& model = Core::M();
  // A new count rebuilds the whole row, while a new ball only swaps the sprites of the icons
  // already there. Once isStartDestroy is set, both callbacks leave the row alone.
  model.SetListerIndicationValue(t.INDICATION_COUNTER_BALL, this, [](GUI_CountItems& self, ValuesIndication* value) {
    if (!self.isStartDestroy) self.SetCountItems(value->Int());
  });
  model.SetListerIndicationValue(t.INDICATION_BALL_CURRENT, this, [](GUI_CountItems& self, ValuesIndication*) {
    if (self.isStartDestroy) return;
    const SpritePtr ball = Core::M().GetSpriteBallCurrent();
    for (const Handle<UISprite>& image : self.listImages) {
      if (image) image->sprite = ball;
    }
  });
}

void GUI_CountItems::OnDestroy() {
  const TypesIndication& t = Core::D().typesIndication;
  Unsubscribe(&t.INDICATION_COUNTER_BALL, this);
  Unsubscribe(&t.INDICATION_BALL_CURRENT, this);
}

void GUI_CountItems::SetCountItems(int count) {
  // Every child of the node is destroyed, not just the icons, so nothing else may be parented
  // there. A count of 0 or less, or no protoformItem, leaves the row empty.
  listImages.clear();
  node->DestroyChildren();
  if (!protoformItem) return;
  const SpritePtr ball = Core::M().GetSpriteBallCurrent();
  for (int i = 0; i < count; ++i) {
    const Handle<UISprite> image = protoformItem(node);
    if (!image) continue;
    image->sprite = ball;
    listImages.push_back(image);
  }
}

void GUI_Indication_SCORE::Start() {
  Init();
  Core::M().SetListerIndicationValue(Core::D().typesIndication.INDICATION_SCORE, this,
                                     [](GUI_Indication_SCORE& self, ValuesIndication* value) {
                                       if (self.textValue) self.textValue->SetText(std::to_string(value->Int()));
                                     });
}

void GUI_Indication_SCORE::OnDestroy() { Unsubscribe(&Core::D().typesIndication.INDICATION_SCORE, this); }

void IndicationValue::Start() {
  Init();
  const DataGameDefines& data = Core::D();
  const TypesIndication& t = data.typesIndication;
  const TypesStyles& s = data.styles;
  // Labels of other styles or values keep the text they have. The price is a define, so it is
  // written once without a listener: 30 shows as -30.
  if (TypeStyle != &s.STYLE_WOOD && TypeStyle != &s.STYLE_STEAM && TypeStyle != &s.STYLE_NEON) return;
  if (TypeIndicationValue != &t.INDICATION_BOOST_LEFT && TypeIndicationValue != &t.INDICATION_BOOST_RIGHT) return;
  const int price = BoostPrice(data, TypeStyle->text, TypeIndicationValue == &t.INDICATION_BOOST_LEFT);
  if (textValue) textValue->SetText(fmt::format("-{}", price));
}

// ---- Templates of the play screen's buttons

void AddPlayMenuTemplates() {
  const DataGameDefines& data = Core::D();
  // A second call ends here. The key tested is the last one the wood pass adds, and it stands for
  // all nine templates.
  if (GUILoader::HasTemplate("GUI/GUI_PlayMenu_wood_" + data.typesButtons.BUTTON_REPLAY.text)) return;
  for (const char* style : {"wood", "steam", "neon"}) {
    for (const bool isLeft : {true, false}) {
      const std::string token =
          isLeft ? data.typesButtons.BUTTON_BOOST_LEFT.text : data.typesButtons.BUTTON_BOOST_RIGHT.text;
      // The builder runs after this loop has ended, so it captures the style as its own copy.
      const std::string styleName = style;
      GUILoader::AddTemplate(
          fmt::format("GUI/GUI_PlayMenu_{}_{}", style, token),
          [styleName, isLeft](Handle<Node> parent) -> Handle<Component> {
            const DataGameDefines& d = Core::D();
            const TypesIndication& t = d.typesIndication;
            const TypeIndicationValue& value = isLeft ? t.INDICATION_BOOST_LEFT : t.INDICATION_BOOST_RIGHT;
            const TypeStyle& typeStyle = styleName == "steam"  ? d.styles.STYLE_STEAM
                                         : styleName == "neon" ? d.styles.STYLE_NEON
                                                               : d.styles.STYLE_WOOD;
            // Left differs only for neon and right only for steam: wood gets slow and long, steam
            // slow and time, neon super and long.
            const std::string icon = isLeft ? (styleName == "neon" ? "flipper/boost_super" : "flipper/boost_slow")
                                            : (styleName == "steam" ? "flipper/boost_time" : "flipper/boost_long");
            const look::ButtonView view = look::Button(parent, isLeft ? "boost/left" : "boost/right",
                                                       isLeft ? look::Violet : look::Green, look::Icon(icon))
                                              .Round()
                                              .Size(116);
            const auto button = view->Add<ButtonGameMenu>([&](ButtonGameMenu& b) {
              b.typeButton = isLeft ? &d.typesButtons.BUTTON_BOOST_LEFT : &d.typesButtons.BUTTON_BOOST_RIGHT;
              b.typeStyle = &typeStyle;
              b.Image = view.sprite;
            });
            view.OnClick(button, &ButtonCustomNew::OnClick);
            // Brings both press and release to SetIsPressed. No nodeScale is set here, so a press
            // puts away the currency helper but scales nothing.
            view.button->onPress.Add(button, &ButtonCustomNew::SetIsPressed);
            // The recharge: a shade over the button that runs down as the boost charges.
            const look::PictureView shade = look::Shape(view, "circle", Vec2(116), look::kInk.WithAlpha(0.45f));
            shade.sprite->fill = UISprite::Fill::Radial;
            // The shade covers the button's face, so it must let the pointer through or the boost
            // could not be tapped.
            shade.sprite->ignoresPointer = true;
            const auto back = shade->Add<ButtonCustomNewBack>([&](ButtonCustomNewBack& b) {
              b.typeStyle = &typeStyle;
              b.imageFill = shade.sprite;
              b.typeIndication = &value;
            });
            button->listBack.push_back(back);
            button->buttonCustomNew = back;
            // Charged, it glows and says it is free.
            const look::PictureView glow = look::Shape(view, "glow", Vec2(190), look::kSunlight)
                                               .Named(isLeft ? "boost/left/glow" : "boost/right/glow");
            // As the first sibling it is drawn behind the button's other children, and it stays
            // inactive until the pulse wakes it.
            glow->SetSiblingIndex(0);
            glow->SetActive(false);
            const look::BadgeView free = look::Badge(view, look::Green, Phrase("flipper/free"))
                                             .Named(isLeft ? "boost/left/free" : "boost/right/free")
                                             .Size(96, 40)
                                             .At(0, -62);
            // An empty node, needed because SwitchIconState does nothing unless both imageOff and
            // imageOn exist.
            const Handle<Node> off = view->AddChild("off");
            // With these nodes, "notification" shows the free badge over a pulsing glow, "done"
            // the badge alone, and "use" neither.
            const auto state = view->AddChild("state")->Add<GUIIconStateThree>([&](GUIIconStateThree& s) {
              s.imageOff = off;
              s.imageOn = free;
              s.imageGlow = glow;
              s.typeStyle = &typeStyle;
              s.typeButton = button->typeButton;
              s.typeIndication = &value;
            });
            button->listGUIIconStateThree.push_back(state);
            // What it costs while it is not charged.
            const look::BadgeView price = look::Badge(view, look::Amber, "", look::Icon("coin"))
                                              .Named(isLeft ? "boost/left/price" : "boost/right/price")
                                              .Size(110, 46)
                                              .At(0, -66);
            // ButtonGameMenu::Start takes its token from this label and later shows or hides its
            // node. The label's own Start writes the amount, hence the badge's empty text.
            button->IndicationValuePriceUnblock = price->Add<IndicationValue>([&](IndicationValue& i) {
              i.textValue = price.label;
              i.imageValue = price.icon;
              i.TypeIndicationValue = &value;
              i.TypeStyle = &typeStyle;
            });
            return button;
          });
    }
    // A boss has no boosts: its button plays the board again.
    GUILoader::AddTemplate(
        fmt::format("GUI/GUI_PlayMenu_{}_{}", style, data.typesButtons.BUTTON_REPLAY.text),
        [](Handle<Node> parent) -> Handle<Component> {
          const DataGameDefines& d = Core::D();
          const look::ButtonView view =
              look::Button(parent, "boss/replay", look::Amber, look::Icon("retry")).Round().Size(116);
          // Without a price label or state icon this button follows no saved value; it only passes
          // on presses and clicks.
          const auto button = view->Add<ButtonGameMenu>([&](ButtonGameMenu& b) {
            b.typeButton = &d.typesButtons.BUTTON_REPLAY;
            b.Image = view.sprite;
          });
          view.OnClick(button, &ButtonCustomNew::OnClick);
          view.button->onPress.Add(button, &ButtonCustomNew::SetIsPressed);
          return button;
        });
  }
}

}  // namespace flipper
