// The level data of jelly slice: roads of platforms, each of which becomes one part of the road with up to three
// rings, which carry knives, pickups or coins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "minigames/runners/road/rings_conditions.hpp"
#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class Data;
}

namespace jelly_slice {

// The road's ring kinds and the three-lane rings conditions of the runners' road; this game uses the conditions up to
// RC_100_Move, read from the runners' table.
using JS_Ring_Type = runners::SR_Ring_Type;
using JS_RoadGenerator_RingsCondition = runners::SR_RoadGenerator_RingsCondition;
using RingsCondition_Settings = runners::SR_RoadGenerator_RingsCondition_Settings;
inline constexpr int kRingsConditions = 11;
inline constexpr int kLanes = 3;

// The runners' five colours, by this game's names: what a pickup ring holds.
enum class JS_RoadGenerator_Colors { Red, Green, Yellow, Color_04, Key };
inline constexpr int kColors = 5;

// The obstacles of a platform: the runners' road declares them for every runner.
using runners::JS_Knife_Type;
inline constexpr int kKnifeTypes = 21;
// The first of the kinds that no knife uses: its template is a crystal.
inline constexpr JS_Knife_Type kCrystalHolder = JS_Knife_Type::Reserved1_16;

// A level's roads and platforms are the runners' own, with the music's delay besides.
using JS_Platform = runners::SlimeConfig::Platform;
using JS_Road = runners::SlimeConfig::Road;

struct JS_SlimeConfig : runners::SlimeConfig {
  std::string name;
  bool isDelay = false;
  float musicDelay = 0;

  int FirstRoadPlatforms() const { return roads.empty() ? 0 : static_cast<int>(roads.front().platforms.size()); }
};

// The colour of the ring in `lane`; red where the platform names none.
JS_RoadGenerator_Colors LaneColor(const JS_Platform& platform, int lane);
// What the condition places, from the runners' table.
const RingsCondition_Settings& LanesOf(JS_RoadGenerator_RingsCondition condition);

// A platform in the configs' shorthand: "." (nothing), "knife LANES TYPE", "pick LANES COLOURS", "coin LANES",
// "crystal LANES", "gate" or "jump", with options "at=PLACEMENT" and "speed=MOVESPEED". LANES is "010" or, sliding,
// "010~"; COLOURS has a letter a lane, of R (a medkit), G (a shield), Y, C and K (a key). "6*" before a platform
// repeats it. Throws std::invalid_argument with what is wrong.
std::vector<JS_Platform> ParsePlatforms(std::string_view text);

// Every list that a level is built from.
struct JS_Configs {
  std::vector<JS_SlimeConfig> configsTutor, configsEasy, configsMedium, configsHard, configsKeys;
  JS_SlimeConfig emptyRoad, finishRoad, generatedConfig, testConfig;
  int configRoads = 3;  // entries of a generated level: one road each
};
// From "jelly_slice/roads".
JS_Configs LoadConfigs();
JS_Configs ReadConfigs(const engine::Data& table);

}  // namespace jelly_slice
