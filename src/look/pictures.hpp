#pragma once

#include "engine/render/resources.hpp"
#include "look/element.hpp"

namespace engine {
class UIMask;
}  // namespace engine

namespace look {

// A picture by its name in assets/icons or assets/icons/glyphs ("coin", "home"), or by a whole path ("maze/ball").
struct Icon {
  Icon() = default;
  explicit Icon(std::string_view name);
  Icon(SpritePtr picture) : sprite(std::move(picture)) {}

  SpritePtr sprite;
  bool isGlyph = false;  // plain white, so it is tinted on a pale ground
};

struct PictureView : Element<PictureView> {
  Handle<UISprite> sprite;

  PictureView Tint(Color color) const;
  // For plates and cards. A radius of half the height makes a pill.
  PictureView Corners(float radius) const;
};

// Keeps its proportions within `size`. A glyph comes out violet, or white on a coloured button or disc.
PictureView Picture(Handle<Node> parent, const Icon& icon, float size = 96);
// One of the white shapes of assets/look/shapes.svg, stretched: "circle", "ring", "glow", "outline", "solid"...
PictureView Shape(Handle<Node> parent, std::string_view shape, Vec2 size, Color color = kWhite);
// A flat rounded rectangle: by default a hollow in a card.
PictureView Plate(Handle<Node> parent, Vec2 size, Color color = kWell);
// White, with a soft shadow. It stops the pointer.
PictureView Card(Handle<Node> parent, Vec2 size);
// Slowly turning rays, for behind a prize.
PictureView Sunburst(Handle<Node> parent, float size = 400, Color color = kSunlight);
// A pulsing "!" for the corner of a control that has something new.
PictureView AlertMark(Handle<Node> parent);

// Shows what is put in it only where its mask is opaque: colours poured into a slime's outline, a photo in a heart.
struct MaskedView : Element<MaskedView> {
  Handle<UIMask> mask;

  // Another outline; none shows everything within the panel's rectangle.
  MaskedView Mask(const Icon& outline) const;
  // The outline itself, drawn under the contents.
  MaskedView Backed(Color color) const;
};

MaskedView Masked(Handle<Node> parent, std::string name, const Icon& outline, Vec2 size);

}  // namespace look
