#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace hub {

inline constexpr int kPatternSide = 256;

bool IsSlimePattern(std::string_view name);

// A tile that repeats without a seam, as RGBA bytes from the bottom row up. It holds no colour, so
// any number of materials share it: red is the place in the material's palette, green how much its
// accent colour shows, and blue and alpha the relief's slope in x and y, with 128 for flat.
// Throws for an unknown name.
std::vector<std::uint8_t> PaintSlimePattern(std::string_view name);

}  // namespace hub
