#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class Data;
}

namespace runners {

// A ready-made run of platforms; a fragment takes its first `fragmentsInPresets`.
struct SR_RoadGenerator_RoadsFragmentsPresets {
  std::vector<SlimeConfig::PlatformPtr> platformsPreset;
};

// Invents a level's roads from presets: on each road preset 0 and then one drawn, a preset platform followed by
// empty ones. It remembers the road count it gave last, which decides the count past level 1545.
struct ConfigGenerator {
  std::vector<SR_RoadGenerator_RoadsFragmentsPresets> rf_presets;
  int fragmentsInPresets = 10;
  SlimeConfig::PlatformPtr emptyPlatform = std::make_shared<SlimeConfig::Platform>();
  int countEmptyPlaftorms = 1;
  std::vector<SR_RoadGenerator_Colors> _rndColors = {
      SR_RoadGenerator_Colors::Color_01, SR_RoadGenerator_Colors::Color_02, SR_RoadGenerator_Colors::Color_03,
      SR_RoadGenerator_Colors::Color_01, SR_RoadGenerator_Colors::Color_02, SR_RoadGenerator_Colors::Color_03};
  int _countRoads = 0;  // of the last config, 0 before the first

  // Refills `generatedConfig`'s roads for the level.
  void GenerateConfig(int level, SlimeConfig& generatedConfig, engine::RandomSource& random = engine::Random::Source());
  // How many roads `level` gets after a config of `_countRoads`.
  int RoadCount(int level, engine::RandomSource& random) const;
};

// ---- Designer tables

// {"ring": "Selector", "lanes": "RC_111", "colors": "123", "randomColor": false, "randomColors": false,
//  "moveSpeed": 0.5}, every field but "lanes" optional; a colour is a digit 1 to 5.
SlimeConfig::Platform ReadPlatform(const engine::Data& row);
// A list of presets, each a list of platforms.
std::vector<SR_RoadGenerator_RoadsFragmentsPresets> ReadPresets(const engine::Data& list);

}  // namespace runners
