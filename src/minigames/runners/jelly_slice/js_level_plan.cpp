/*
 * Chooses the config for a level: the test one, a tutorial one, or a copy of the template filled
 * with drawn roads. Drawing and assembling are separate steps, and the drawn slots stay in
 * `configRoads` between calls, so a retry can rebuild the same level. Slots hold pointers into the
 * configs passed to the constructor, which must therefore outlive the plan and keep its lists
 * unchanged.
 */
#include "minigames/runners/jelly_slice/js_level_plan.hpp"

#include "engine/core/random.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"

namespace jelly_slice {

using engine::RandomSource;

namespace {

const JS_SlimeConfig& PickFrom(const std::vector<JS_SlimeConfig>& list, RandomSource& random) {
  // An empty list makes `at` throw, whatever number is drawn.
  return list.at(random.Range(0, static_cast<int>(list.size())));
}

}  // namespace

const JS_SlimeConfig& LevelPlan::GetRandomConfig(int level, RandomSource& random) const {
  const int roll = random.Range(0, 100);
  switch (rules::BandFor(level, roll)) {
    case rules::Band::Easy: return PickFrom(configs_.configsEasy, random);
    case rules::Band::Medium: return PickFrom(configs_.configsMedium, random);
    case rules::Band::Hard: break;
  }
  return PickFrom(configs_.configsHard, random);
}

void LevelPlan::DrawConfigRoads(int level, RandomSource& random) {
  const int entries = static_cast<int>(configRoads.size());
  for (int i = 0; i < entries; ++i) {
    ConfigRoads& entry = configRoads[i];
    entry.randomConfigs.clear();
    entry.platformsNum = 0;
    for (const rules::Slot slot : rules::SlotsOf(i, entries)) {
      // The cap is tested before the slot is filled, so the last drawn config may run past it. Key
      // and finish slots replace this choice, but the draw, if made, has already advanced
      // `random`.
      const JS_SlimeConfig* config =
          entry.platformsNum < rules::kPlatformsPerEntry ? &GetRandomConfig(level, random) : &configs_.emptyRoad;
      if (slot == rules::Slot::Key) config = &PickFrom(configs_.configsKeys, random);
      if (slot == rules::Slot::Finish) config = &configs_.finishRoad;
      entry.randomConfigs.push_back(config);
      entry.platformsNum += config->FirstRoadPlatforms();
    }
  }
}

JS_SlimeConfig LevelPlan::GenerateConfig(int level, int roadsPassed, RandomSource& random) {
  if (isTestConfig) return configs_.testConfig;
  if (level >= 1 && level <= 3) return configs_.configsTutor.at(level - 1);
  if (isGenerateNewRoad) DrawConfigRoads(level, random);

  JS_SlimeConfig generated = configs_.generatedConfig;
  generated.roads.clear();
  // With maxRoads 3 and one road passed, entries 1 and 2 are built; with three passed, no road is.
  for (int i = roadsPassed; i < maxRoads && i < static_cast<int>(configRoads.size()); ++i) {
    JS_Road& road = generated.roads.emplace_back();
    road.platforms.reserve(configRoads[i].platformsNum);
    for (const JS_SlimeConfig* slot : configRoads[i].randomConfigs) {
      const auto& first = slot->roads.front().platforms;
      road.platforms.insert(road.platforms.end(), first.begin(), first.end());
    }
  }
  return generated;
}

}  // namespace jelly_slice
