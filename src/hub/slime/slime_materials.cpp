/*
 * Makes slime materials on demand from a table of shelves, looks and finishes. SlimeShelves lists
 * the shelves with their folders and the numbers of their looks; a folder and a number form the
 * path that MaterialAt resolves. ProvideSlimeMaterials has to register MaterialAt for the slime
 * folder before such paths can be served by it.
 */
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

Data Table() { return Data::Load("slime/materials"); }

// The shader's palette has five colours, however many the table gives.
std::vector<Vec4> Palette(const std::vector<Color>& colors) {
  std::vector<Vec4> palette;
  for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    // With three colours, a share of 0.25 falls at place 0.5, halfway between the first two. One
    // colour fills the whole palette, but an empty list would have no last index, so the caller
    // must give at least one.
    const float place = share * static_cast<float>(colors.size() - 1);
    palette.push_back(Lerp(colors[FloorToInt(place)], colors[CeilToInt(place)], place - std::floor(place)).Rgba());
  }
  return palette;
}

TexturePtr PatternTexture(const Data& field) {
  // Materials with the same pattern share one texture, kept here for the rest of the run.
  static std::map<std::string, TexturePtr> textures;
  const std::string name = field.String();
  // Checked before the map is touched, so an unknown name leaves no entry behind.
  field.Require(IsSlimePattern(name), "expected the name of a pattern");
  TexturePtr& texture = textures[name];
  if (!texture) {
    // The painter holds its own copy of the name, as it may run after this function has returned.
    texture = Texture::Lazy(kPatternSide, kPatternSide, [name] { return PaintSlimePattern(name); });
    texture->wrap = TextureWrap::Repeat;
    texture->keepsPixels = false;
  }
  return texture;
}

// A look brings its colours, pattern and scale, its finish the strength of each effect. A look
// without a tint takes the shelf's.
MaterialPtr MakeMaterial(const Data& look, Color shelfTint) {
  const Data finish = Table()["finishes"][look["finish"].String()];
  look["finish"].Require(finish.IsPresent(), "expected the name of a finish");
  const auto amount = [&](const char* name) { return finish[name].Float(0); };
  std::vector<Color> colors = look["colors"].Colors();
  // Also keeps Palette from getting an empty list.
  if (colors.empty()) colors = {Color::Hex(0xdddddd), Color::Hex(0xfcfcfc), kWhite, kWhite};

  const MaterialPtr material = Material::Create("slime");
  const TexturePtr pattern = PatternTexture(look["pattern"]);
  material->SetTexture("_BumpMap", pattern);
  material->SetTexture("_NormalMap", pattern);
  material->SetColor(look["tint"].AsColor(shelfTint));
  material->SetVectorArray("_Palette", Palette(colors));
  material->SetColor("_Accent", look["accent"].AsColor(kWhite));
  material->SetVector("_Coat", {amount("gloss"), amount("sharpness"), amount("depth"), 0});
  // Relief and scale default to 1, unlike the other amounts, so a table that leaves them out gets
  // the pattern at its plain strength and size.
  material->SetVector("_Grain", {finish["relief"].Float(1), amount("glow"), look["scale"].Float(1), 0});
  material->SetVector("_Extras", {amount("glitter"), amount("metal"), amount("sheen"), 0});
  material->SetKeyword("GLITTER", amount("glitter") > 0);
  // Sheen needs this keyword too, even without metal.
  material->SetKeyword("METAL", amount("metal") > 0 || amount("sheen") > 0);
  return material;
}

// Expects a path that starts with the slime folder, followed by a shelf and a number: "name/3" is
// the fourth look on that shelf. The result is null for another number of parts, an unknown shelf,
// or a number that can't be read or is out of range.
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
  // Built on the first call and never changed, so references to the shelves stay valid.
  static const std::vector<SlimeShelf> shelves = Table()["shelves"].Map([](const Data& row) {
    SlimeShelf shelf{.name = row["name"].String(), .preset = row["preset"].Int()};
    shelf.folder = fmt::format("{}{}/", kSlimeFolder, shelf.name);
    // The names are the indices that MaterialAt parses back.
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
