#pragma once

#include "engine/ui/button.hpp"
#include "look/face.hpp"
#include "look/pictures.hpp"

namespace look {

// Makes any widget a button that squashes and clicks.
Handle<engine::Button> MakePressable(Handle<Node> node);
// Changes the clip that a pressable node plays; none for a handler that plays its own.
void SetClickSound(Handle<Node> node, std::string clip);

template <class View>
struct Pressable : Element<View> {
  Handle<engine::Button> button;

  // In any of Callback's forms: `OnClick(game, &Game::Retry)`, `OnClick(shop, [](Shop& self) { self.Open(2); })`.
  template <class... Listener>
  View OnClick(Listener... listener) const {
    button->onClick.Add(Callback<>(std::move(listener)...));
    return this->Self();
  }
  View Opens(Handle<Node> window) const {
    return OnClick(window, [](Node& self) { self.SetActive(true); });
  }
  View Closes(Handle<Node> window) const {
    return OnClick(window, [](Node& self) { self.SetActive(false); });
  }
  View Sound(std::string clip) const {
    SetClickSound(this->node, std::move(clip));
    return this->Self();
  }
};

struct ButtonView : Pressable<ButtonView> {
  Handle<UISprite> sprite;
  Handle<UISprite> icon;        // absent without an icon
  Handle<engine::Label> label;  // absent without a text

  // A disc instead of a rounded square.
  ButtonView Round() const;
  // The icon above the text, on a square.
  ButtonView Stacked() const;
  void Fit(Vec2 size) const;
};

// 96 x 96 with an icon alone, 340 x 108 with a text. The icon and the text grow with the height. A price is an icon
// and a number: `Button(dialog, "buy", Amber, Icon("coin"), "500")`.
ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Icon& icon);
ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Text& text);
ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Icon& icon, const Text& text);

// "home", in the top left corner. It stays within reach over the result windows.
ButtonView HomeButton(Handle<Node> parent);

struct BadgeView : Element<BadgeView> {
  Handle<UISprite> sprite;
  Handle<UISprite> icon;
  Handle<engine::Label> label;

  void Fit(Vec2 size) const;
};

// Looks like a small button, but is only a sign: a count, a timer, a title. 130 x 56.
BadgeView Badge(Handle<Node> parent, Hue hue, const Text& text, const Icon& icon = {});
BadgeView NewBadge(Handle<Node> parent);

}  // namespace look
