/*
 * Builds the kit's picture widgets: each is a node with a sprite or a mask, returned in a view.
 * The view's modifiers write straight to that component and return the view again, so that calls
 * chain. Icon turns a name into a sprite; Picture and Shape both go through NewPicture, while
 * plates, cards and rays are Shapes with other settings.
 */
#include "look/pictures.hpp"

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_mask.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/face.hpp"

namespace look {
namespace {

constexpr float kDrawnRadius = 32;  // of the corners in shapes.svg

bool IsGlyph(std::string_view name) {
  // Listed once, on the first call, and kept for the rest of the run.
  static const std::vector<std::string> glyphs = Assets::List("icons/glyphs", ".png");
  return std::ranges::find(glyphs, name) != glyphs.end();
}

PictureView NewPicture(Handle<Node> parent, std::string name, SpritePtr sprite, Vec2 size) {
  const Handle<Node> node = NewPart(parent, std::move(name));
  const PictureView picture{{node}, node->Add<UISprite>()};
  picture.sprite->sprite = std::move(sprite);
  picture.sprite->size = size;
  return picture;
}

}  // namespace

Icon::Icon(std::string_view name) : isGlyph(IsGlyph(name)) {
  // A name with a slash is a whole path and gets no folder: "maze/ball" loads as it stands, while
  // "coin" becomes "icons/coin".
  const bool isPath = name.find('/') != name.npos;
  sprite = LoadSprite(fmt::format("{}{}", isPath ? "" : isGlyph ? "icons/glyphs/" : "icons/", name));
}

PictureView PictureView::Tint(Color color) const {
  sprite->color = color;
  return *this;
}

PictureView PictureView::Corners(float radius) const {
  // Scales the border from its drawn size: a radius of 44 gives 1.375, and one of 16 gives 0.5.
  sprite->borderScale = radius / kDrawnRadius;
  return *this;
}

PictureView Picture(Handle<Node> parent, const Icon& icon, float size) {
  const PictureView picture = NewPicture(parent, "picture", icon.sprite, Vec2(size));
  picture.sprite->keepAspect = true;
  if (!icon.isGlyph) return picture;
  // The tint is chosen once, from the sprite that the parent has now, so the parent needs its
  // sprite first. A parent without one counts as pale.
  const auto ground = parent->Get<UISprite>();
  return picture.Tint(ground && HueOf(ground->sprite) != White ? kWhite : kViolet);
}

PictureView Shape(Handle<Node> parent, std::string_view shape, Vec2 size, Color color) {
  return NewPicture(parent, std::string(shape), LoadSprite(fmt::format("look/{}", shape)), size).Tint(color);
}

PictureView Plate(Handle<Node> parent, Vec2 size, Color color) {
  // No more than half the shorter side, or opposite corners would overlap: 200 x 100 keeps 32, but
  // 40 x 20 gets 10.
  return Shape(parent, "panel", size, color).Corners(std::min({kDrawnRadius, size.x / 2, size.y / 2}));
}

PictureView Card(Handle<Node> parent, Vec2 size) {
  const PictureView card = Shape(parent, "card", size);
  card.sprite->takesPointer = true;
  return card;
}

PictureView Sunburst(Handle<Node> parent, float size, Color color) {
  const PictureView rays = Shape(parent, "rays", Vec2(size), color.WithAlpha(color.a * 0.75f));
  // One whole turn in 22 seconds. It ends at the angle where it began, so the loop has no visible
  // jump.
  AddEndlessTween<TweenRotation>(rays, {}, {0, 0, -360}, 22, Tween::Style::Loop);
  return rays;
}

PictureView AlertMark(Handle<Node> parent) { return Picture(parent, Icon("alert"), 44).Named("alert").Pulse(); }

}  // namespace look

namespace look {

MaskedView MaskedView::Mask(const Icon& outline) const {
  mask->sprite = outline.sprite;
  return *this;
}

MaskedView MaskedView::Backed(Color color) const {
  mask->showPicture = true;
  mask->color = color;
  return *this;
}

MaskedView Masked(Handle<Node> parent, std::string name, const Icon& outline, Vec2 size) {
  const Handle<Node> node = NewPart(parent, std::move(name));
  const MaskedView panel{{node}, node->Add<UIMask>()};
  panel.mask->size = size;
  return panel.Mask(outline);
}

}  // namespace look
