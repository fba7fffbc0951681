#pragma once

#include <span>
#include <vector>

#include "engine/core/random.hpp"

namespace minigames {

// The numbers from `minValue` up to, but not including, `maxValue`.
struct ChanceValuesForRandomize {
  float minValue = 0;
  float maxValue = 0;
};

// The weights laid end to end from 0. A negative one counts as 0.
std::vector<ChanceValuesForRandomize> ChanceIntervals(std::span<const float> weights);

// The index of one of the weights, as likely as its share of them; any index when all are 0.
int DrawWeighted(std::span<const float> weights, engine::RandomSource& random = engine::Random::Source());

}  // namespace minigames
