#pragma once

#include <string_view>

#include "engine/render/image.hpp"

namespace hub {

inline constexpr int kPatternSide = 256;

bool IsSlimePattern(std::string_view name);

// A tile that repeats without a seam. It holds no colour, so
// any number of materials share it: red is the place in the material's palette, green how much its
// accent colour shows, and blue and alpha the relief's slope in x and y, with 128 for flat.
// Throws for an unknown name.
engine::Image PaintSlimePattern(std::string_view name);

}  // namespace hub
