/*
 * Turns a slime's colour code into something to draw: a plain tint, or a gradient painted from a
 * row of the colour table. Load registers GradientAt for the gradients' folder and fills the lists
 * of names and paths; after that an index becomes a path, FindSprite looks it up, and GradientAt
 * builds the picture. Codes run through the plain colours first and then the gradients, so adding
 * a plain colour shifts the code of every gradient.
 */
#include "hub/maker/slime_colors.hpp"

#include "engine/assets/data.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"

namespace hub {
namespace {

constexpr std::string_view kGradientFolder = "Maker/Gradients/";
constexpr int kGradientSide = 128;

// The order must match the names given to OneOf in GradientAt, whose result is cast straight to
// this type.
enum class Flow { Bands, Rings, Swirl, Marble };

Data Table() { return Data::Load("maker/colors"); }

// 0 to 1 and back, for each whole turn.
float Wave(float turns) { return 0.5f - 0.5f * std::cos(turns * 2 * kPi); }

// Which of the colours lies at `p`, which runs from -1 to 1 across the picture. A bowl shows only the middle.
float PlaceInGradient(Flow flow, Vec2 p) {
  switch (flow) {
    // Passes 0 and 1 near two edges, at about 1.12 for (0, -1) and -0.12 for (0, 1); the caller
    // clamps it.
    case Flow::Bands: return 0.5f - 0.62f * p.y + 0.26f * p.x + 0.04f * std::sin(p.x * 6);
    case Flow::Rings: return Length(p) * 1.1f;
    // The angle jumps by 2 turns at the left edge, which Wave does not notice, so there is no
    // seam. At the centre, where the angle means nothing, the result is 0.5.
    case Flow::Swirl: return Lerp(0.5f, Wave(std::atan2(p.y, p.x) / kPi + Length(p) * 1.2f), Length(p) * 7);
    case Flow::Marble: return Wave(0.7f * p.x + 0.5f * p.y + 0.2f * std::sin(p.y * 5 + 1.5f * std::sin(p.x * 4)));
  }
  return 0;
}

SpritePtr GradientAt(std::string_view path) {
  const Data row = Table()["gradients"][path.substr(kGradientFolder.size())];
  if (!row.IsPresent()) return {};
  const auto flow = static_cast<Flow>(row["flow"].OneOf({"bands", "rings", "swirl", "marble"}));
  const std::vector<Color> colors = row["colors"].Colors();
  // With a single colour, the spacing of the keys below would divide by zero. Three colours land
  // at 0, 0.5 and 1.
  row["colors"].Require(colors.size() >= 2, "expected two colours or more");
  Gradient gradient;
  for (const Color& color : colors) {
    gradient.keys.push_back({static_cast<float>(gradient.keys.size()) / static_cast<float>(colors.size() - 1), color});
  }
  // Not in the atlas: a slime's material needs the texture whole.
  return Sprite::From(Texture::Lazy(kGradientSide, kGradientSide, [=] {
    // The outer capture copies the gradient and the flow, because a lazy texture may be painted
    // after GradientAt has returned.
    return Image::Painted(kGradientSide, kGradientSide,
                          [&](Vec2 uv) { return gradient.Evaluate(Clamp01(PlaceInGradient(flow, uv * 2.f - 1.f))); });
  }));
}

// Callers pass GradientIndex unchecked: it is negative for a plain colour, which gives no sprite
// here.
SpritePtr SpriteAt(const std::string& folder, const std::vector<std::string>& names, int index) {
  return index >= 0 && index < std::ssize(names) ? FindSprite(folder + names[index]) : nullptr;
}

}  // namespace

SlimeColors SlimeColors::Load() {
  RegisterSpriteProvider(std::string(kGradientFolder), GradientAt);
  SlimeColors colors;
  colors.S2_colors = Table()["plain"].Colors();
  colors.resourceSpritesPath_S2_gradients = kGradientFolder;
  for (const auto& [name, row] : Table()["gradients"].Fields()) {
    colors.S2_gradientsNames.push_back(name);
    colors.S2_selectGradiensPaths.push_back(colors.resourceSpritesPath_S2_gradients + name);
  }
  return colors;
}

SpritePtr SlimeColors::GetS2Gradient(int index) const {
  return SpriteAt(resourceSpritesPath_S2_gradients, S2_gradientsNames, index);
}

SpritePtr SlimeColors::GetS2Gradient_Select(int index) const { return SpriteAt("", S2_selectGradiensPaths, index); }

// Falls back to Tint for a plain colour, and also for a gradient whose pixels cannot be read,
// which then reads as white.
Color SlimeColors::Splash(int code) const {
  const SpritePtr gradient = GetS2Gradient(GradientIndex(code));
  if (!gradient) return Tint(code);
  const TexturePtr texture = gradient->GetRegion().texture;
  if (!texture || !texture->keepsPixels) return Tint(code);
  return texture->GetPixel(texture->Width() / 2, texture->Height() / 2).WithAlpha(1);
}

// A gradient is tinted white, so its picture keeps its own colours. A plain colour leaves the
// material's texture as it was.
void SlimeColors::Dye(Material& material, int code) const {
  material.SetColor(Tint(code));
  if (const SpritePtr gradient = GetS2Gradient(GradientIndex(code))) material.SetTexture(gradient->GetRegion().texture);
}

}  // namespace hub
