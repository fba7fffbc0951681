/*
 * Turns a shape's coverage into a smaller map of signed distances from its edge. Two grids hold
 * the squared distances to the nearest inside and outside pixel, each found by a pass down the
 * columns and then one along the rows. DistanceField takes a signed depth from them for each
 * pixel, averages the depths over blocks and scales the result to bytes.
 */
#include "engine/ui/distance_field.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Large but finite: Crossing subtracts heights, and infinity less infinity is not a number.
constexpr float kFar = 1e9f;

// Squared distances along one line of a grid, as the lower envelope of a parabola per pixel.
class LineTransform {
 public:
  explicit LineTransform(int longest) : heights_(longest), apexes_(longest), starts_(longest + 1) {}

  // Works in place, replacing each value by the least height plus squared distance along the line.
  // The heights are copied first because the line is overwritten while they are still needed.
  // `count` must not exceed `longest`.
  void Run(float* line, int count, int stride) {
    for (int i = 0; i < count; ++i) heights_[i] = line[i * stride];
    int last = 0;
    apexes_[0] = 0;
    starts_[0] = -kFar;
    for (int i = 1; i < count; ++i) {
      // If the new parabola overtakes the last one before that one's own stretch begins, the last
      // is nowhere the lowest and is dropped.
      float start = Crossing(apexes_[last], i);
      while (last > 0 && start <= starts_[last]) start = Crossing(apexes_[--last], i);
      apexes_[++last] = i;
      starts_[last] = start;
    }
    // The starts ascend, so `piece` only moves forward and the whole pass takes linear time.
    for (int i = 0, piece = 0; i < count; ++i) {
      while (piece < last && starts_[piece + 1] < static_cast<float>(i)) ++piece;
      const int apex = apexes_[piece];
      line[i * stride] = heights_[apex] + static_cast<float>((i - apex) * (i - apex));
    }
  }

 private:
  // Where two parabolas meet, for a < b: equal heights at 1 and 3 give (9 - 1) / 4 = 2, midway.
  float Crossing(int a, int b) const {
    return (heights_[b] - heights_[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
  }

  std::vector<float> heights_;
  std::vector<int> apexes_;
  std::vector<float> starts_;
};

// Squared distance from each pixel's centre to the nearest centre that is inside (or outside).
std::vector<float> SquaredDistances(const GreyMap& map, bool toInside) {
  std::vector<float> grid(map.pixels.size());
  std::ranges::transform(map.pixels, grid.begin(),
                         [toInside](std::uint8_t covered) { return (covered >= 128) == toInside ? 0 : kFar; });
  LineTransform transform(std::max(map.width, map.height));
  for (int x = 0; x < map.width; ++x) transform.Run(&grid[x], map.height, map.width);
  for (int y = 0; y < map.height; ++y) transform.Run(&grid[y * map.width], map.width, 1);
  return grid;
}

}  // namespace

GreyMap DistanceField(const GreyMap& coverage, int shrink, float spread) {
  const std::vector<float> toInside = SquaredDistances(coverage, true);
  const std::vector<float> toOutside = SquaredDistances(coverage, false);
  const auto depthAt = [&](int index) {
    // A partly covered pixel tells more exactly where the edge crosses it.
    const int covered = coverage.pixels[index];
    if (covered > 0 && covered < 255) return static_cast<float>(covered) / 255 - 0.5f;
    // Distances run between centres, while the edge lies half a pixel nearer: an inside pixel next
    // to an outside one gets 1 - 0.5 = 0.5.
    return covered ? std::sqrt(toOutside[index]) - 0.5f : 0.5f - std::sqrt(toInside[index]);
  };

  // Pixels beyond the last whole block are dropped, so a width of 10 shrunk by 3 gives 3.
  GreyMap field{coverage.width / shrink, coverage.height / shrink, {}};
  // Two factors of `shrink` average the block and the third converts to result pixels. With shrink
  // 3 and spread 10, nine depths of 30 sum to 270 and add 0.5, which is the full 255.
  const float perUnit = 0.5f / (spread * static_cast<float>(shrink * shrink * shrink));
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      float sum = 0;
      for (int i = 0; i < shrink * shrink; ++i) {
        sum += depthAt((y * shrink + i / shrink) * coverage.width + x * shrink + i % shrink);
      }
      const float level = std::clamp(0.5f + sum * perUnit, 0.0f, 1.0f);
      field.pixels.push_back(static_cast<std::uint8_t>(std::lround(level * 255)));
    }
  }
  return field;
}

}  // namespace engine
