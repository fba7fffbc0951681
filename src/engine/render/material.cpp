/*
 * Stores a material's property values by name and its shader keywords as a sorted list. The
 * factories go through Create, which loads the shader and sets the blend state, and the typed
 * setters all end in Set. Reads look at the stored values first and then at the shader's defaults.
 * Setting a texture also changes the keywords, so both stay in step.
 */
#include "engine/render/material.hpp"

#include <algorithm>

#include "engine/render/shader.hpp"

namespace engine {
namespace {

MaterialPtr Colored(std::string_view shaderName, Color color) {
  MaterialPtr material = Material::Create(shaderName, color.a < 1 ? Blend::Alpha : Blend::Opaque);
  material->SetColor(color);
  return material;
}

std::string TilingOf(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

MaterialPtr Material::Create(std::string_view shaderName, Blend mode) {
  auto material = std::make_shared<Material>(LoadShader(shaderName));
  material->name = shaderName;
  material->SetBlend(mode);
  return material;
}

MaterialPtr Material::Lit(Color color, float gloss) {
  MaterialPtr material = Colored("lit", color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

MaterialPtr Material::Unlit(Color color, TexturePtr texture) {
  MaterialPtr material = Colored("unlit", color);
  material->SetTexture(std::move(texture));
  return material;
}

MaterialPtr Material::ForSprites(std::string_view shaderName, Blend mode) {
  MaterialPtr material = Create(shaderName, mode);
  material->cull = Cull::Off;
  return material;
}

const MaterialPtr& Material::DefaultSprite() {
  static const MaterialPtr material = ForSprites();
  return material;
}

// Overwrites depthWrite and queue, so a caller that wants its own values must assign them after
// this call.
void Material::SetBlend(Blend mode) {
  blend = mode;
  depthWrite = mode == Blend::Opaque;
  queue = mode == Blend::Opaque ? kOpaqueQueue : kTransparentQueue;
}

bool Material::HasProperty(std::string_view property) const {
  return properties_.contains(property) || (shader && shader->Default(property));
}

void Material::Set(std::string_view property, Value value) {
  // The lookup works on the string_view itself; a std::string is built only for a name that is
  // new. The new value may be of another type than the old one.
  if (const auto found = properties_.find(property); found != properties_.end()) {
    found->second = std::move(value);
  } else {
    properties_.emplace(property, std::move(value));
  }
}

// The number fills all four components, and GetFloat reads it back from x.
void Material::SetFloat(std::string_view property, float value) { Set(property, Vec4(value)); }
void Material::SetVector(std::string_view property, Vec4 value) { Set(property, value); }
void Material::SetColor(std::string_view property, Color value) { Set(property, value.Rgba()); }
void Material::SetMatrix(std::string_view property, const Mat4& value) { Set(property, value); }
void Material::SetVectorArray(std::string_view property, std::vector<Vec4> values) { Set(property, std::move(values)); }

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  // The null test has to come before the move on the next line. A null texture switches the
  // keyword off but stays stored, so HasProperty remains true for it.
  SetKeyword(std::string("HAS").append(property), texture != nullptr);
  Set(property, std::move(texture));
}

// A property that holds a matrix, an array or a texture counts as unset here and gives the
// shader's default, or zero if there is none.
Vec4 Material::GetVector(std::string_view property) const {
  if (const auto found = properties_.find(property); found != properties_.end()) {
    if (const auto* value = std::get_if<Vec4>(&found->second)) return *value;
  }
  return shader ? shader->Default(property).value_or(Vec4(0)) : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const auto found = properties_.find(property);
  const auto* texture = found == properties_.end() ? nullptr : std::get_if<TexturePtr>(&found->second);
  return texture ? *texture : nullptr;
}

Vec4 Material::Tiling(std::string_view property) const {
  // Without a stored or default value, the texture is neither scaled nor shifted: scale (1, 1),
  // offset (0, 0).
  return HasProperty(TilingOf(property)) ? GetVector(TilingOf(property)) : Vec4(1, 1, 0, 0);
}

void Material::SetTextureScale(Vec2 scale, std::string_view property) {
  // Scale and offset share one vector, so the present offset is read and written back.
  SetVector(TilingOf(property), {scale, GetTextureOffset(property)});
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
  const Vec4 tiling = Tiling(property);
  return {tiling.z, tiling.w};
}

void Material::SetKeyword(std::string_view keyword, bool on) {
  // Beyond this test the keyword is absent when switched on and present when switched off. So the
  // list gets no duplicates, and erase has exactly the element that lower_bound found.
  if (on == IsKeywordEnabled(keyword)) return;
  // Inserting at this place keeps the order that binary_search relies on.
  const auto place = std::lower_bound(keywords_.begin(), keywords_.end(), keyword);
  if (on) {
    keywords_.emplace(place, keyword);
  } else {
    keywords_.erase(place);
  }
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::binary_search(keywords_.begin(), keywords_.end(), keyword);
}

}  // namespace engine
