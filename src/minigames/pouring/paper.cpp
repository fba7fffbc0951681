/*
 * Makes an opaque sprite material from two shade colours and a ruling, without depth writes, so it
 * cannot block later drawing by depth.
 */
#include "minigames/pouring/paper.hpp"

#include "engine/render/material.hpp"

namespace pouring {

MaterialPtr PaperMaterial(const look::Sky& shade, Color ruling) {
  const MaterialPtr material = Material::ForSprites("paper", Blend::Opaque);
  material->depthWrite = false;
  material->SetColor("_Top", shade.top);
  material->SetColor("_Bottom", shade.bottom);
  material->SetColor("_Ruling", ruling);
  return material;
}

}  // namespace pouring
