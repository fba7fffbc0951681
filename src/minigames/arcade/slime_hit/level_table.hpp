#pragma once

#include <vector>

#include "engine/assets/data.hpp"

namespace slime_hit {

using namespace engine;

// One level.
struct SlimeHit_ColorsController_LevelGenerator {
  int countAttempts = 1;
  int countHitted = 0;  // parts that are hit from the start
};

// assets/slime_hit/levels.json. A level that could not be won, or not be shown, is refused.
struct LevelTable {
  static constexpr int kLoopStart = 105;  // levels past the list go round the presets from this one on

  int countParts = 0;
  std::vector<SlimeHit_ColorsController_LevelGenerator> presets;

  static LevelTable Read(const Data& table, int mostAttempts);

  // `num` counts from 0.
  int PresetIndex(int num) const;
};

}  // namespace slime_hit
