/*
 * Fills a level's config with roads built from preset platforms, and reads those presets from
 * designer tables. GenerateConfig settles the road count, then lays two fragments on each road
 * with empty platforms after every preset one. Roads hold pointers to the presets' own platform
 * objects, not copies.
 */
#include "minigames/runners/road/config_generator.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/data.hpp"

namespace runners {

using namespace engine;

namespace {

constexpr int kOneRoadBelowLevel = 6;
constexpr int kLevelsPerRoad = 15;
constexpr int kLongestCountedRoads = 104;  // past this the count is drawn again, from 8 to 10
constexpr int kFewestDrawnRoads = 8, kMostDrawnRoads = 10;
constexpr int kFragmentsInRoad = 2;
constexpr int kRandomColors = 3;  // a random colour is one of the first three

}  // namespace

// Level 30 gives 30 / 15 + 2 = 4 roads. From level 1545 the count is capped at 105, just over the
// limit, so the next config draws its count instead. GenerateConfig stores the result that this
// test reads.
int ConfigGenerator::RoadCount(int level, RandomSource& random) const {
  if (level < kOneRoadBelowLevel) return 1;
  // Counted no further than the first count that is drawn again: a stored level of two billion asked for a hundred
  // million roads, which no memory holds.
  if (_countRoads <= kLongestCountedRoads) return std::min(level / kLevelsPerRoad + 2, kLongestCountedRoads + 1);
  return random.Range(kFewestDrawnRoads, kMostDrawnRoads + 1);
}

void ConfigGenerator::GenerateConfig(int level, SlimeConfig& generatedConfig, RandomSource& random) {
  _countRoads = RoadCount(level, random);
  generatedConfig.roads.assign(static_cast<size_t>(_countRoads), {});
  // With the defaults a step is 2 and a fragment 20 slots, so a road has 40.
  const int step = countEmptyPlaftorms + 1;
  const int perFragment = step * fragmentsInPresets;
  for (SlimeConfig::Road& road : generatedConfig.roads) {
    road.platforms.resize(static_cast<size_t>(kFragmentsInRoad * perFragment));
    for (int fragment = 0; fragment < kFragmentsInRoad; ++fragment) {
      const int presetIndex = fragment == 0 ? 0 : random.Range(0, static_cast<int>(rf_presets.size()));
      const auto& preset = rf_presets.at(static_cast<size_t>(presetIndex)).platformsPreset;
      for (int k = 0; k < perFragment; k += step) {
        const int index = perFragment * fragment + k;
        // In fragment 1, k = 4 puts preset platform 2 in slot 24 and an empty one in slot 25. A
        // preset shorter than fragmentsInPresets makes at() throw.
        const SlimeConfig::PlatformPtr& platform = preset.at(static_cast<size_t>(k / step));
        road.platforms[static_cast<size_t>(index)] = platform;
        if (platform->isRandomColor) {
          const auto color = static_cast<SR_RoadGenerator_Colors>(random.Range(0, kRandomColors));
          platform->colors = {color, color, color};
        }
        if (platform->isRandomColors) {
          // The start leaves room for three neighbours: six colours allow 0 to 3, and a start of 2
          // gives colours 3, 1, 2. Coming second, this replaces a single random colour when both
          // flags are set.
          const int first = random.Range(0, static_cast<int>(_rndColors.size()) - 2);
          platform->colors.assign(_rndColors.begin() + first, _rndColors.begin() + first + 3);
        }
        // All the empty slots share one platform object, so a change to it shows in each of them.
        for (int empty = 1; empty < step; ++empty) road.platforms[static_cast<size_t>(index + empty)] = emptyPlatform;
      }
    }
  }
}

SlimeConfig::Platform ReadPlatform(const Data& row) {
  SlimeConfig::Platform platform;
  if (row.Has("ring")) platform.ringType = static_cast<SR_Ring_Type>(row["ring"].OneOf({"Ball", "Selector", "Coin"}));
  // The position of a name in this list becomes the enum value, so the order has to match the
  // enum's.
  platform.ringsCondition = static_cast<SR_RoadGenerator_RingsCondition>(row["lanes"].OneOf(
      {"RC_000",       "RC_001",       "RC_010",      "RC_011",      "RC_100",  "RC_101",  "RC_110",
       "RC_111",       "RC_001_Move",  "RC_010_Move", "RC_100_Move", "RC_0000", "RC_0001", "RC_0010",
       "RC_0011",      "RC_0100",      "RC_0101",     "RC_0110",     "RC_0111", "RC_1000", "RC_1001",
       "RC_1010",      "RC_1011",      "RC_1100",     "RC_1101",     "RC_1110", "RC_1111", "RC_0001_Move",
       "RC_0010_Move", "RC_0100_Move", "RC_1000_Move"}));
  for (const char digit : row["colors"].String("")) {
    row["colors"].Require(digit >= '1' && digit < '1' + kColorCount, "expected a digit from 1 to 5 for each lane");
    // Digits count from 1 and the enum from 0, so '3' becomes value 2.
    platform.colors.push_back(static_cast<SR_RoadGenerator_Colors>(digit - '1'));
  }
  platform.isRandomColor = row["randomColor"].Bool(false);
  platform.isRandomColors = row["randomColors"].Bool(false);
  platform.moveSpeed = row["moveSpeed"].Float(platform.moveSpeed);
  return platform;
}

std::vector<SR_RoadGenerator_RoadsFragmentsPresets> ReadPresets(const Data& list) {
  std::vector<SR_RoadGenerator_RoadsFragmentsPresets> presets;
  for (const Data& preset : list.Items()) {
    auto& platforms = presets.emplace_back().platformsPreset;
    for (const Data& row : preset.Items())
      platforms.push_back(std::make_shared<SlimeConfig::Platform>(ReadPlatform(row)));
  }
  return presets;
}

}  // namespace runners
