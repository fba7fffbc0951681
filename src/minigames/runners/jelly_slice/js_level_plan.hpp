// Which roads a level is made of: the tutorial's for levels 1 to 3, then roads drawn by difficulty band.
#pragma once

#include <vector>

#include "minigames/runners/jelly_slice/js_config.hpp"

namespace engine {
class RandomSource;
}

namespace jelly_slice {

// One road of a generated level, made of the first roads of the configs in its slots.
struct ConfigRoads {
  std::vector<const JS_SlimeConfig*> randomConfigs;
  int platformsNum = 0;
};

class LevelPlan {
 public:
  explicit LevelPlan(const JS_Configs& configs) : configRoads(configs.configRoads), configs_(configs) {}

  bool isTestConfig = false;
  bool isGenerateNewRoad = true;  // a win or a new scene draws anew; a retry replays what was drawn
  int maxRoads = 3;
  std::vector<ConfigRoads> configRoads;

  // The config of `level`; `roadsPassed` roads of a generated level are left out.
  JS_SlimeConfig GenerateConfig(int level, int roadsPassed, engine::RandomSource& random);
  const JS_SlimeConfig& GetRandomConfig(int level, engine::RandomSource& random) const;

 private:
  void DrawConfigRoads(int level, engine::RandomSource& random);

  const JS_Configs& configs_;
};

}  // namespace jelly_slice
