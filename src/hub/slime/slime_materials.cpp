#include "hub/slime/slime_materials.hpp"

#include <map>

#include "engine/assets/data.hpp"
#include "engine/core/text.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "hub/slime/slime_patterns.hpp"

namespace hub {
using namespace engine;
namespace {

// The largest values that the shader's bytes stand for.
constexpr float kMostRelief = 2;
constexpr float kMostScale = 4.25f;

Data Table() { return Data::Load("slime/materials"); }

// Three bytes fit a float exactly.
float Pack(Color32 bytes) { return static_cast<float>(bytes.r | bytes.g << 8 | bytes.b << 16); }
float Pack(float a, float b, float c) { return Pack(Color{a, b, c}); }

// The shader's palette has five colours, however many the table gives.
float PaletteColor(const std::vector<Color>& colors, int index) {
  const float place = index / 4.0f * static_cast<float>(colors.size() - 1);
  return Pack(Lerp(colors[FloorToInt(place)], colors[CeilToInt(place)], place - std::floor(place)));
}

TexturePtr PatternTexture(const Data& field) {
  static std::map<std::string, TexturePtr> textures;
  const std::string name = field.String();
  field.Require(IsSlimePattern(name), "expected the name of a pattern");
  TexturePtr& texture = textures[name];
  if (!texture) {
    texture = Texture::Lazy(kPatternSide, kPatternSide, [name] { return PaintSlimePattern(name); });
    texture->wrap = TextureWrap::Repeat;
  }
  return texture;
}

MaterialPtr MakeMaterial(const Data& look, Color shelfTint) {
  const Data finish = Table()["finishes"][look["finish"].String()];
  look["finish"].Require(finish.IsPresent(), "expected the name of a finish");
  const auto amount = [&](const char* name) { return finish[name].Float(0); };
  std::vector<Color> colors = look["colors"].Colors();
  if (colors.empty()) colors = {Color::Hex(0xdddddd), Color::Hex(0xfcfcfc), kWhite, kWhite};

  const MaterialPtr material = Material::Create("slime");
  const TexturePtr pattern = PatternTexture(look["pattern"]);
  material->SetTexture("_BumpMap", pattern);
  material->SetTexture("_NormalMap", pattern);
  material->SetColor(look["tint"].AsColor(shelfTint));
  material->SetVector(
      "_Palette", {PaletteColor(colors, 0), PaletteColor(colors, 1), PaletteColor(colors, 2), PaletteColor(colors, 3)});
  material->SetVector(
      "_Finish", {PaletteColor(colors, 4), Pack(look["accent"].AsColor(kWhite)),
                  Pack(amount("gloss"), amount("sharpness"), amount("depth")),
                  Pack(finish["relief"].Float(1) / kMostRelief, amount("glow"), look["scale"].Float(1) / kMostScale)});
  material->SetFloat("_Extras", Pack(amount("glitter"), amount("metal"), amount("sheen")));
  material->SetKeyword("GLITTER", amount("glitter") > 0);
  material->SetKeyword("METAL", amount("metal") > 0 || amount("sheen") > 0);
  return material;
}

MaterialPtr MaterialAt(std::string_view path) {
  const std::vector<std::string> parts = Split(path.substr(kSlimeFolder.size()), '/');
  if (parts.size() != 2) return {};
  const int index = ParseInt(parts[1]).value_or(-1);
  for (const Data& shelf : Table()["shelves"].Items()) {
    if (shelf["name"].String() != parts[0] || index < 0 || index >= shelf["looks"].Size()) continue;
    const MaterialPtr material = MakeMaterial(shelf["looks"][index], shelf["tint"].AsColor(kWhite));
    material->name = path;
    return material;
  }
  return {};
}

}  // namespace

const std::vector<SlimeShelf>& SlimeShelves() {
  static const std::vector<SlimeShelf> shelves = Table()["shelves"].Map([](const Data& row) {
    SlimeShelf shelf{.name = row["name"].String(), .preset = row["preset"].Int()};
    shelf.folder = fmt::format("{}{}/", kSlimeFolder, shelf.name);
    for (int i = 0; i < row["looks"].Size(); ++i) shelf.materials.push_back(std::to_string(i));
    return shelf;
  });
  return shelves;
}

const SlimeShelf& SlimeShelfNamed(std::string_view name) {
  const auto found = std::ranges::find(SlimeShelves(), name, &SlimeShelf::name);
  if (found == SlimeShelves().end()) throw DataError(fmt::format("slime/materials.json: no shelf {}", name));
  return *found;
}

void ProvideSlimeMaterials() { RegisterMaterialProvider(std::string(kSlimeFolder), MaterialAt); }

}  // namespace hub
