#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace pouring {

using namespace engine;

// The colours of one kind of water or ink.
struct HG_Colors {
  std::vector<Color> colors;
};

// The "colors" of the items of one tab of a shop's table, in order.
std::vector<HG_Colors> LoadColorPresets(std::string_view shopTable, std::string_view tabType);

}  // namespace pouring
