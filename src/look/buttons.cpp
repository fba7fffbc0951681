/*
 * Builds buttons and badges on one shared face, which holds the plate and the optional icon and
 * text. NewFace makes the look; NewButton also makes the node pressable, which a badge is not. The
 * views then pass each new size to the face, and a button's view also sets how far its touch area
 * reaches beyond the plate.
 */
#include "look/buttons.hpp"

#include <algorithm>

#include "engine/ui/panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/labels.hpp"
#include "look/screen.hpp"
#include "look/squash.hpp"

namespace look {
namespace {

constexpr float kSmallestTarget = 88;
constexpr float kSquashAllowance = 5;  // a finger on the edge must not slip off as the button gives

// A null icon or text is left out.
Handle<Face> NewFace(Handle<Node> parent, std::string name, Hue hue, const Icon* icon, const Text* text) {
  const Handle<Node> node = NewPart(parent, std::move(name));
  const auto plate = node->Add<UISprite>();
  plate->sprite = ButtonSprite(hue);
  return node->Add<Face>([&](Face& face) {
    face.plate = plate;
    face.isGlyph = icon && icon->isGlyph;
    if (icon) face.icon = Picture(node, *icon).Named("icon").sprite;
    if (text) face.label = Label(node, *text).label;
  });
}

ButtonView NewButton(Handle<Node> parent, std::string name, Hue hue, const Icon* icon, const Text* text) {
  const Handle<Face> face = NewFace(parent, std::move(name), hue, icon, text);
  face->button = MakePressable(face->node);
  const ButtonView view{{{face->node}, face->button}, face->plate, face->icon, face->label};
  return text ? view.Size(340, 108) : view.Size(96);
}

}  // namespace

Handle<engine::Button> MakePressable(Handle<Node> node) {
  node->Add<Squash>();  // first, so that it sounds even if the click hides the node
  return node->Add<engine::Button>();
}

void SetClickSound(Handle<Node> node, std::string clip) { node->Get<Squash>()->sound = std::move(clip); }

ButtonView ButtonView::Round() const {
  for (const Hue hue : {Pink, Violet, Green, Blue, Amber, White, Grey}) {
    // The view does not keep its hue, so it is found by comparing the plate's sprite with each
    // hue's square one. This needs ButtonSprite to return the same sprite each time for a hue.
    if (sprite->sprite == ButtonSprite(hue)) sprite->sprite = RoundSprite(hue);
  }
  // The height becomes the size of the disc, whatever the width was: 340 x 108 turns into 108
  // across.
  return Size(sprite->size.y);
}

ButtonView ButtonView::Stacked() const {
  // The flag is set before the resize, so that the face is laid out with the icon already above
  // the text.
  node->Get<Face>()->isStacked = true;
  return Size(140);
}

void ButtonView::Fit(Vec2 size) const {
  node->Get<Face>()->Fit(size);
  // The margin brings the shorter side up to 88, and is never below 5: a button of 60 gets (88 -
  // 60) / 2 = 14, while one of 96 would get -4 and so gets 5.
  sprite->pointerMargin = std::max(kSquashAllowance, (kSmallestTarget - std::min(size.x, size.y)) / 2);
}

ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Icon& icon) {
  return NewButton(parent, std::move(name), hue, &icon, nullptr);
}

ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Text& text) {
  return NewButton(parent, std::move(name), hue, nullptr, &text);
}

ButtonView Button(Handle<Node> parent, std::string name, Hue hue, const Icon& icon, const Text& text) {
  // An icon without a sprite is passed on as null, so the face gets no icon part at all.
  return NewButton(parent, std::move(name), hue, icon.sprite ? &icon : nullptr, &text);
}

ButtonView HomeButton(Handle<Node> parent) {
  const ButtonView home = Button(parent, "home", Violet, Icon("home")).At(kLeftX, kTopBarY - 3);
  home->Add<Panel>()->lift = kTopBarLift;
  return home;
}

void BadgeView::Fit(Vec2 size) const { node->Get<Face>()->Fit(size); }

BadgeView Badge(Handle<Node> parent, Hue hue, const Text& text, const Icon& icon) {
  const Handle<Face> face = NewFace(parent, "badge", hue, icon.sprite ? &icon : nullptr, &text);
  return BadgeView{{face->node}, face->plate, face->icon, face->label}.Size(130, 56);
}

BadgeView NewBadge(Handle<Node> parent) {
  return Badge(parent, Pink, Phrase("common/new")).Named("new").Size(96, 48).Turn(-6);
}

}  // namespace look
