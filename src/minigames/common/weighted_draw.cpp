/*
 * Turns weights into adjoining intervals and returns the index whose interval holds a random draw.
 */
#include "minigames/common/weighted_draw.hpp"

#include <algorithm>

namespace minigames {

std::vector<ChanceValuesForRandomize> ChanceIntervals(std::span<const float> weights) {
  std::vector<ChanceValuesForRandomize> intervals;
  float total = 0;
  for (const float weight : weights) {
    // Weights 1, 0 and 3 give 0 to 1, 1 to 1 and 1 to 4; the empty one can't be hit.
    intervals.push_back({total, total + std::max(weight, 0.f)});
    total = intervals.back().maxValue;
  }
  return intervals;
}

int DrawWeighted(std::span<const float> weights, engine::RandomSource& random) {
  const std::vector<ChanceValuesForRandomize> intervals = ChanceIntervals(weights);
  const int count = static_cast<int>(intervals.size());
  const float drawn = random.Range(0.f, intervals.at(count - 1).maxValue);
  for (int i = 0; i < count; ++i) {
    if (intervals[i].minValue <= drawn && drawn < intervals[i].maxValue) return i;
  }
  // With a total of 0 no interval holds the draw.
  return random.Range(0, count);
}

}  // namespace minigames
