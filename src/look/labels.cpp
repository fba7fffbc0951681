/*
 * Makes text labels in a few fixed styles, and amounts that pair an icon with a label. Label picks
 * a typeface by style and makes the text as wide as its parent allows; the chained methods then
 * adjust the live label and return the view. An amount leaves its layout to a Face.
 */
#include "look/labels.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/face.hpp"

namespace look {
namespace {

struct Typeface {
  float size;
  Color color;
  bool isOutlined = false;
};

// By style.
constexpr Typeface kTypefaces[] = {{32, kInk}, {44, kInk}, {24, kSoftInk}, {36, kWhite, true}, {68, kWhite, true}};

constexpr float kOutlineShare = 0.115f;  // of the font's size
constexpr float kSideMargin = 32;
constexpr float kNarrowestCard = 300;  // a smaller parent is a picture that the label stands beside

// A card 688 wide leaves 624 for the words; a picture 190 wide is ignored in favour of the
// screen's width.
float RoomIn(Handle<Node> parent) {
  const auto widget = parent->Get<Widget>();
  return (widget && widget->size.x >= kNarrowestCard ? widget->size.x : kScreenWidth) - 2 * kSideMargin;
}

}  // namespace

LabelView LabelView::Font(float size) const {
  label->fontSize = size;
  // The outline and the shadow are shares of the font's size, so they are worked out again.
  if (label->outlineWidth > 0) Outline(label->outlineColor);
  return *this;
}

LabelView LabelView::Tint(Color color) const {
  label->color = color;
  return *this;
}

LabelView LabelView::Outline(Color color) const {
  label->outlineColor = label->shadowColor = color;
  label->outlineWidth = label->fontSize * kOutlineShare;
  label->shadowOffset = {0, -label->fontSize * 0.06f};
  return *this;
}

// The pivot moves with the alignment, so a position then names the text's left edge.
LabelView LabelView::Left() const {
  label->align = Align::Left;
  label->pivot = Pivot::kLeft;
  return *this;
}

LabelView LabelView::Right() const {
  label->align = Align::Right;
  label->pivot = Pivot::kRight;
  return *this;
}

LabelView LabelView::OneLine() const {
  label->wrap = false;
  return *this;
}

LabelView Label(Handle<Node> parent, const Text& text, Style style) {
  const Typeface& typeface = kTypefaces[static_cast<int>(style)];
  const Handle<Node> node = NewPart(parent, "label");
  const LabelView view{{node}, node->Add<engine::Label>()};
  view.label->SetText(text);
  view.Font(typeface.size).Tint(typeface.color).Size(RoomIn(parent), 0);
  return typeface.isOutlined ? view.Outline(kSwatches[Violet].lip) : view;
}

// Needs the Face that Amount adds.
void AmountView::Fit(Vec2 size) const { node->Get<Face>()->Fit(size); }

AmountView Amount(Handle<Node> parent, std::string name, const Icon& icon, const Text& text, Style style) {
  const Handle<Node> node = NewPart(parent, "amount");
  node->Add<Widget>();
  const AmountView amount{{node}, Label(node, text, style).Named(std::move(name)).label, Picture(node, icon).sprite};
  node->Add<Face>([&](Face& face) {
    face.icon = amount.icon;
    face.label = amount.label;
  });
  // A font of 32 gives 176 by 64.
  return amount.Size(amount.label->fontSize * 5.5f, amount.label->fontSize * 2);
}

}  // namespace look
