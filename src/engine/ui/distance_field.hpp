#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One byte a pixel, row after row.
struct GreyMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Turns a shape's coverage into distances from its edge, at 1/`shrink` of the resolution: 128 on the edge, 255 at
// `spread` (result) pixels inside it and 0 as far outside.
GreyMap DistanceField(const GreyMap& coverage, int shrink, float spread);

}  // namespace engine
