#pragma once

#include "look/buttons.hpp"
#include "look/labels.hpp"

namespace look {

// Pops its node in, over the other dialogs of its screen, each time the node is activated.
class PopIn : public Component {
 public:
  std::string sound = "OpenWindow";
  bool comesToFront = true;
  float delay = 0;  // real seconds for which it stays unseen

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // While it pops in.
  bool IsPopping() const;

 private:
  void Show();

  // Over another window it only grows: fading in, it would seem to melt into the window under it.
  static inline int shown_ = 0;
  bool fades_ = true;
  float age_ = 0;
};

// One node is both the parent of the dialog's content and what is activated to show it.
struct DialogView : Element<DialogView> {
  Handle<UISprite> card;
  Handle<engine::Label> title;  // absent without a title

  // The card's edges. Content fits between Top() - 70 and Bottom() + 170, or Bottom() + 30 with no answers.
  float Top() const;
  float Bottom() const { return -Top(); }

  // "window/close" on the top right corner, made on first use. It does nothing of itself.
  ButtonView CloseButton() const;
  // The close button hides the dialog.
  DialogView Closable() const;
  // The close button calls this instead, which must hide it.
  template <class... Listener>
  DialogView OnClose(Listener... listener) const {
    CloseButton().OnClick(std::move(listener)...);
    return *this;
  }
  // Opens without a sound, for an owner that plays its own.
  DialogView Silent() const;

  // The usual content, from the top down, for a card 640 high or so; set the size first.
  PictureView Hero(const Icon& icon) const;  // large, before a sunburst
  LabelView Message(const Text& text) const;
  // "dialog/yes" and "dialog/no" along the bottom: centred alone, side by side together. Neither hides the dialog.
  ButtonView Yes(const Icon& icon = Icon("check"), const Text& text = Phrase("common/yes"), Hue hue = Green) const;
  ButtonView No(const Icon& icon = Icon("close"), const Text& text = Phrase("common/no")) const;

  void Fit(Vec2 size) const;
};

// A card of 600 x 640 that dims and blocks what lies under it. It starts hidden. 680 x 1040 is about the largest.
DialogView Dialog(Handle<Node> parent, std::string name, const Text& title = {}, Hue titleHue = Violet);

}  // namespace look
