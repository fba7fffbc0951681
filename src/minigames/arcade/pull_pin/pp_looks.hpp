// What the shop sells, as the pieces need it. An index that is not on sale gives the first item.
#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/resources.hpp"

namespace Zib {

using namespace engine;

// Default drops are grey, and count only once an active drop has coloured them.
enum class DropsType { Default, Active };

struct PP_Color {
  DropsType dropsType = DropsType::Default;
  std::vector<Color> color;
};

struct PP_SlimeColorsData {
  PP_Color defaultSlimeColor;
  std::vector<PP_Color> slimeColors;

  static PP_SlimeColorsData Load();
  const std::vector<Color>& GetColorsByIndex(int index) const;
};

struct PP_PinData {
  std::vector<SpritePtr> pinSprites;

  static PP_PinData Load();
  SpritePtr GetSkinByIndex(int index) const;
};

}  // namespace Zib
