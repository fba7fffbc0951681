// The level data of jelly slice: roads of platforms, each of which becomes one part of the road with up to three
// rings, which carry knives, pickups or coins.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "minigames/runners/road/slime_config.hpp"

namespace engine {
class Data;
}

namespace jelly_slice {

enum class JS_Ring_Type { Ball, Selector, Coin };

// Which of the three lanes hold a ring, left to right; "Move": the ring slides.
enum class JS_RoadGenerator_RingsCondition {
  RC_000,
  RC_001,
  RC_010,
  RC_011,
  RC_100,
  RC_101,
  RC_110,
  RC_111,
  RC_001_Move,
  RC_010_Move,
  RC_100_Move
};
inline constexpr int kRingsConditions = 11;
inline constexpr int kLanes = 3;

enum class JS_RoadGenerator_Colors { Red, Green, Yellow, Color_04, Key };
inline constexpr int kColors = 5;

// The obstacles of a platform: the runners' road declares them for every runner.
using runners::JS_Knife_Type;
inline constexpr int kKnifeTypes = 21;
// The first of the kinds that no knife uses: its template is a crystal.
inline constexpr JS_Knife_Type kCrystalHolder = JS_Knife_Type::Reserved1_16;

struct RingsCondition_Settings {
  std::array<bool, kLanes> bools{};
  bool isMove = false;
};
// Indexed by JS_RoadGenerator_RingsCondition.
const std::array<RingsCondition_Settings, kRingsConditions>& RingsConditionSettings();
int GetCountRings(JS_RoadGenerator_RingsCondition condition);

struct JS_Platform {
  JS_Ring_Type ringType = JS_Ring_Type::Ball;
  JS_RoadGenerator_RingsCondition ringsCondition = JS_RoadGenerator_RingsCondition::RC_000;
  JS_Knife_Type knifeType = JS_Knife_Type::None;
  float moveSpeed = 0.5f;
  float placement = 0;
  std::string comment;  // the designer's
  std::array<JS_RoadGenerator_Colors, kLanes> colors{};
  float timeOffset = 0;
};

struct JS_Road {
  std::vector<JS_Platform> platforms;
};

struct JS_SlimeConfig {
  std::string name;
  float speedEarth = 5;
  std::vector<JS_Road> roads;
  bool isDelay = false;
  float musicDelay = 0;

  int PlatformCount() const;
  int FirstRoadPlatforms() const { return roads.empty() ? 0 : static_cast<int>(roads.front().platforms.size()); }
};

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
