#pragma once

#include "look/pictures.hpp"

namespace look {

enum class Style {
  Body,      // ink, 32
  Title,     // ink, 44
  Caption,   // soft ink, 24
  Light,     // white with an outline, 36: reads over anything
  Headline,  // the same, 68
};

// Its size is the box in which the text wraps and then shrinks; a side of 0 has no limit.
struct LabelView : Element<LabelView> {
  Handle<engine::Label> label;

  LabelView Font(float size) const;
  LabelView Tint(Color color) const;
  LabelView Outline(Color color) const;
  // The text begins, or ends, at its position.
  LabelView Left() const;
  LabelView Right() const;
  // Shrinks rather than wraps.
  LabelView OneLine() const;
};

// No wider at first than the card or dialog that it is on, or else the screen. One that shows a value needs a name
// for scripts: `.Named("label/score")`.
LabelView Label(Handle<Node> parent, const Text& text, Style style = Style::Body);

struct AmountView : Element<AmountView> {
  Handle<engine::Label> label;
  Handle<UISprite> icon;

  void Fit(Vec2 size) const;
};

// An icon and a number, which stay centred together as the number changes. `name` goes to the label.
AmountView Amount(Handle<Node> parent, std::string name, const Icon& icon, const Text& text,
                  Style style = Style::Title);

}  // namespace look
