/*
 * Draws a mask's picture through an alpha-clipping material, so that only its opaque pixels reach
 * the stencil that UIRoot::Draw has set.
 */
#include "engine/ui/ui_mask.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

MaterialPtr MaskMaterial(bool isShown) {
  MaterialPtr material = Material::ForSprites();
  material->EnableKeyword("ALPHA_CLIP");
  // With colour writing off the picture leaves its mark in the stencil alone.
  material->colorWrite = isShown;
  return material;
}

}  // namespace

void UIMask::Paint(Batcher& batcher) {
  static const MaterialPtr hidden = MaskMaterial(false), shown = MaskMaterial(true);
  batcher.DrawSprite(sprite ? *sprite : *Sprite::White(), node->LocalToWorld(), LocalRect(),
                     showPicture ? color : kWhite, 0, showPicture ? shown : hidden);
}

}  // namespace engine
