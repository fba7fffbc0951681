/*
 * Draws a slime in a jar as a stack of sprites, the back glass first and the front glass over the
 * contents, and hands the ones that change to a SlimePicture. The two materials are made at their
 * first use and shared from then on.
 */
#include "hub/maker/jar_scene.hpp"

#include "engine/render/material.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "look/pictures.hpp"

namespace hub {
namespace {

struct ItemPlace {
  Vec2 position;
  float size, degrees;
};

constexpr ItemPlace kItemPlaces[] = {
    {{-46, 22}, 54, 18}, {{44, 8}, 62, -14}, {{-24, -56}, 60, -8}, {{52, -68}, 42, 28}};

}  // namespace

look::GroupView AddJar(Handle<Node> parent, SlimePicture& picture) {
  const look::GroupView jar = look::Group(parent, "jar");
  look::Picture(jar, look::Icon("maker/jar_back")).Size(220, 250);
  picture.spriteUI = look::Shape(jar, "solid", {180, 168}).Named("texture").At(0, -26).sprite;
  picture.spriteUI->material = SlimeTint();
  // Has the size and place of the texture and is added after it, because it multiplies the colours
  // beneath it.
  picture.gradientSpriteUI = look::Shape(jar, "solid", {180, 168}).Named("gradient").At(0, -26).Hidden().sprite;
  picture.gradientSpriteUI->material = GradientDye();
  for (const ItemPlace& place : kItemPlaces) {
    // Appends, so a picture given a second jar would hold eight item sprites.
    picture.itemsUI.push_back(look::Picture(jar, {}, place.size).At(place.position).Turn(place.degrees).sprite);
  }
  look::Picture(jar, look::Icon("maker/jar_front")).Size(220, 250);
  picture.giftIcon = look::Picture(jar, look::Icon("gift"), 76).Named("gift").At(-80, 92).Turn(14).Hidden();
  return jar;
}

const MaterialPtr& SlimeTint() {
  static const MaterialPtr tint = Material::ForSprites("slime_tint");
  return tint;
}

const MaterialPtr& GradientDye() {
  static const MaterialPtr dye = Material::ForSprites("gradient_dye", Blend::Multiply);
  return dye;
}

}  // namespace hub
