#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"

namespace hub {
using namespace engine;

// What the colour codes of the player's slimes stand for: the plain colours, and after them the gradients.
struct SlimeColors {
  std::vector<Color> S2_colors;
  std::string resourceSpritesPath_S2_gradients;
  std::vector<std::string> S2_gradientsNames;
  std::vector<std::string> S2_selectGradiensPaths;  // for the cells of M1_HelixBall

  // From assets/maker/colors.json. From then on the gradients can be loaded as sprites.
  static SlimeColors Load();

  int ColorCount() const { return static_cast<int>(S2_colors.size() + S2_gradientsNames.size()); }
  // Negative for a plain colour.
  int GradientIndex(int code) const { return code - static_cast<int>(S2_colors.size()); }
  // White for a gradient.
  Color Tint(int code) const { return GradientIndex(code) < 0 ? S2_colors.at(code) : kWhite; }
  // What a slime of that colour reads as in a splash or a trail: the plain colour, or the middle of a gradient.
  Color Splash(int code) const;
  // Both give nothing for a number that names nothing.
  SpritePtr GetS2Gradient(int index) const;
  SpritePtr GetS2Gradient_Select(int index) const;
  // Colours one of the maker's white materials.
  void Dye(Material& material, int code) const;
};

}  // namespace hub
