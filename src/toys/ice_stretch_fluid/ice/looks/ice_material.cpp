/*
 * Makes the materials of the ice and keeps the state of a fade in the material itself. The colour
 * is stored twice on reading, so a fade may change the one that is drawn while CopyAsAuthored can
 * still bring back the other. The FREEZING keyword is on from the start, goes off in
 * CopyAsAuthored and comes on again in SetCoveredShare.
 */
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"

#include "engine/assets/data.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"

namespace RuzEroded::Views {
namespace {

constexpr std::string_view kAuthoredColor = "_AuthoredColor";
constexpr std::string_view kFreezing = "FREEZING";

}  // namespace

MaterialPtr ReadIceMaterial(const Data& row) {
  const TexturePtr frost = LoadTexture(row["frost"].String());
  row["frost"].Require(frost != nullptr, "expected a picture");
  // It is drawn at about its own size, and over the whole screen: the cheapest sampling does.
  frost->mipLevels = 1;
  frost->wrap = TextureWrap::Clamp;

  const MaterialPtr material = Material::Create("ice", Blend::Alpha);
  material->cull = Cull::Off;
  material->depthTest = false;
  material->EnableKeyword(kFreezing);
  material->SetTexture(frost);
  material->SetColor(row["color"].AsColor());
  material->SetColor(kAuthoredColor, material->GetColor());
  material->SetColor("_BareColor", row["bare"].AsColor());
  return material;
}

Color AuthoredColor(const Material& material) { return material.GetColor(kAuthoredColor); }

MaterialPtr CopyAsAuthored(const Material& material) {
  // A clone, so that the material passed in keeps its own fade and keyword.
  const MaterialPtr copy = material.Clone();
  copy->SetColor(AuthoredColor(material));
  copy->DisableKeyword(kFreezing);
  return copy;
}

void SetCoveredShare(Material& material, float share) {
  // This also makes IsFreezing true again, which sends PlateRenderer back from its picture to the
  // live material.
  material.EnableKeyword(kFreezing);
  material.SetFloat("_Covered", share);
}

bool IsFreezing(const Material& material) { return material.IsKeywordEnabled(kFreezing); }

MaterialPtr CopyForEdges(const Material& material) {
  const MaterialPtr copy = material.Clone();
  copy->SetTexture(nullptr);
  return copy;
}

MaterialPtr FrozenTopMaterial(TexturePtr picture) {
  // Opaque, since the picture already has the slime blended into it.
  const MaterialPtr material = Material::ForSprites("ice_top", Blend::Opaque);
  material->depthTest = material->depthWrite = false;
  material->SetTexture(std::move(picture));
  return material;
}

MaterialPtr MaskMaterial() {
  const MaterialPtr material = Material::Create("ice_top");
  material->cull = Cull::Off;
  material->colorWrite = false;
  return material;
}

}  // namespace RuzEroded::Views
