/*
 * Turns the table of levels into configs whose roads hold parsed platforms. ReadConfigs takes each
 * list through ReadList and ReadConfig, which hands every text line to ParsePlatforms. The parsing
 * helpers throw std::invalid_argument on bad text, and ReadConfig catches it to report the message
 * against the line it came from. LaneColor and LanesOf answer questions about a finished platform.
 */
#include "minigames/runners/jelly_slice/js_config.hpp"

#include <charconv>
#include <stdexcept>

#include "engine/assets/data.hpp"
#include "minigames/runners/road/rings_conditions.hpp"

namespace jelly_slice {
namespace {

using engine::Data;

using Condition = JS_RoadGenerator_RingsCondition;

// The words are views into `text`, so its characters must outlive them. Only spaces separate
// words, and a run of spaces leaves no empty word.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t begin = text.find_first_not_of(' ', at);
    if (begin == std::string_view::npos) break;
    // The last word has no space after it, so npos is cut down to the text's length.
    const size_t end = std::min(text.find(' ', begin), text.size());
    words.push_back(text.substr(begin, end - begin));
    at = end;
  }
  return words;
}

float Number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a number: "1.5x" stops before the x and is refused, and so is an empty
  // word.
  if (error != std::errc{} || end != text.data() + text.size())
    throw std::invalid_argument("not a number: " + std::string(text));
  return value;
}

// Reads the lanes as a binary number, the first lane highest: "101" gives 4 + 1 = 5. The cast
// needs the enum's first eight values to stand in that order. "010~" loses its tilde, gives 2 and
// becomes RC_010_Move, while "110~" and "000~" are refused.
Condition ConditionOf(std::string_view lanes) {
  const bool isMove = lanes.ends_with('~');
  if (isMove) lanes.remove_suffix(1);
  // The length is checked first because the three characters are indexed below.
  if (lanes.size() != kLanes || lanes.find_first_not_of("01") != std::string_view::npos)
    throw std::invalid_argument("lanes are three of 0 and 1: " + std::string(lanes));
  const int bits = (lanes[0] == '1') * 4 + (lanes[1] == '1') * 2 + (lanes[2] == '1');
  if (!isMove) return static_cast<Condition>(bits);
  switch (bits) {
    case 1: return Condition::RC_001_Move;
    case 2: return Condition::RC_010_Move;
    case 4: return Condition::RC_100_Move;
    default: throw std::invalid_argument("only one lane may slide: " + std::string(lanes));
  }
}

JS_RoadGenerator_Colors ColorOf(char letter) {
  switch (letter) {
    case 'R': return JS_RoadGenerator_Colors::Red;
    case 'G': return JS_RoadGenerator_Colors::Green;
    case 'Y': return JS_RoadGenerator_Colors::Yellow;
    case 'C': return JS_RoadGenerator_Colors::Color_04;
    case 'K': return JS_RoadGenerator_Colors::Key;
    default: throw std::invalid_argument(std::string("a colour is one of RGYCK: ") + letter);
  }
}

// Reads the kind, then the words that kind must have, then options in any order. `words` must not
// be empty, which ParsePlatforms checks.
JS_Platform ParseOne(const std::vector<std::string_view>& words) {
  JS_Platform platform;
  size_t next = 1;
  // Hands out the next required word and moves on, so whatever is left after the kind's branch is
  // an option.
  const auto take = [&]() -> std::string_view {
    if (next >= words.size()) throw std::invalid_argument("too few words after " + std::string(words[0]));
    return words[next++];
  };
  const std::string_view kind = words[0];
  // Nothing to read: the platform keeps its defaults, though options may still follow.
  if (kind == ".") {
  } else if (kind == "knife") {
    platform.ringsCondition = ConditionOf(take());
    const float type = Number(take());
    // The range is checked before the cast, which drops any fraction: 2.5 would pick type 2, and
    // 21 is refused.
    if (type < 0 || type >= kKnifeTypes) throw std::invalid_argument("no such knife");
    platform.knifeType = static_cast<JS_Knife_Type>(static_cast<int>(type));
  } else if (kind == "pick") {
    platform.ringType = JS_Ring_Type::Selector;
    platform.ringsCondition = ConditionOf(take());
    const std::string_view colors = take();
    // One letter a lane, even for lanes without a ring: "RGK" gives red, green and key. The cast
    // to the runners' enum relies on both enums listing the colours in the same order.
    if (colors.size() != kLanes) throw std::invalid_argument("one colour a lane: " + std::string(colors));
    for (int i = 0; i < kLanes; ++i)
      platform.colors.push_back(static_cast<runners::SR_RoadGenerator_Colors>(ColorOf(colors[i])));
  } else if (kind == "crystal") {
    // A ring that holds a crystal where a knife would stand.
    platform.ringsCondition = ConditionOf(take());
    platform.knifeType = kCrystalHolder;
  } else if (kind == "coin") {
    platform.ringType = JS_Ring_Type::Coin;
    platform.ringsCondition = ConditionOf(take());
  } else if (kind == "gate" || kind == "jump") {
    platform.ringsCondition = Condition::RC_010;
    platform.knifeType = kind == "gate" ? JS_Knife_Type::Gate : JS_Knife_Type::JumpToFinish;
  } else {
    throw std::invalid_argument("unknown platform: " + std::string(kind));
  }
  for (; next < words.size(); ++next) {
    const std::string_view option = words[next];
    if (option.starts_with("at=")) {
      platform.placement = Number(option.substr(3));
    } else if (option.starts_with("speed=")) {
      platform.moveSpeed = Number(option.substr(6));
    } else if (option.starts_with("#")) {
      // Words are split at spaces, so a comment is a single word.
      platform.comment = std::string(option.substr(1));
    } else {
      throw std::invalid_argument("unknown option: " + std::string(option));
    }
  }
  return platform;
}

JS_SlimeConfig ReadConfig(const Data& row) {
  JS_SlimeConfig config;
  config.name = row["name"].String("");
  config.speedEarth = row["speedEarth"].Float(5);
  config.isDelay = row["isDelay"].Bool(false);
  config.musicDelay = row["musicDelay"].Float(0);
  for (const Data& road : row["roads"].Items()) {
    // The reference stays good because no other road is added until this one is filled.
    JS_Road& built = config.roads.emplace_back();
    for (const Data& line : road.Items()) {
      try {
        for (JS_Platform& platform : ParsePlatforms(line.String())) {
          // Each platform gets an object of its own, so the copies made by a repeat can be changed
          // separately.
          built.platforms.push_back(std::make_shared<JS_Platform>(std::move(platform)));
        }
      } catch (const std::invalid_argument& error) {
        line.Fail(error.what());
      }
    }
    // An empty road is refused here, once all its lines are read.
    road.Require(!built.platforms.empty(), "a road has platforms");
  }
  row["roads"].Require(!config.roads.empty(), "a config has roads");
  return config;
}

std::vector<JS_SlimeConfig> ReadList(const Data& list) {
  list.Require(list.IsList() && list.Size() > 0, "expected a list of configs, never empty");
  return list.Map(ReadConfig);
}

}  // namespace

JS_RoadGenerator_Colors LaneColor(const JS_Platform& platform, int lane) {
  // The bounds check covers platforms without colours as well as lanes outside the list.
  return lane >= 0 && lane < static_cast<int>(platform.colors.size())
             ? static_cast<JS_RoadGenerator_Colors>(platform.colors[static_cast<size_t>(lane)])
             : JS_RoadGenerator_Colors::Red;
}

const RingsCondition_Settings& LanesOf(JS_RoadGenerator_RingsCondition condition) {
  // The enum's value is the row number, so the runners' table must keep the enum's order.
  return runners::RingsConditions().at(static_cast<size_t>(condition));
}

std::vector<JS_Platform> ParsePlatforms(std::string_view text) {
  int repeat = 1;
  // A star counts as a repeat only before the first space, so one inside a later option is left
  // alone. In "6*knife 010 2" the star is at 1 and the space at 7: the repeat is 6 and "knife 010
  // 2" is parsed. Without a space, find gives npos, which is above any star's position.
  if (const size_t star = text.find('*'); star != std::string_view::npos && star < text.find(' ')) {
    repeat = static_cast<int>(Number(text.substr(0, star)));
    // The cast drops fractions, so 0.5 becomes 0 and is refused.
    if (repeat < 1) throw std::invalid_argument("a repeat is at least 1");
    text.remove_prefix(star + 1);
  }
  const std::vector<std::string_view> words = Words(text);
  if (words.empty()) throw std::invalid_argument("an empty platform; write \".\"");
  // The text is parsed once and the result copied `repeat` times.
  return std::vector<JS_Platform>(repeat, ParseOne(words));
}

JS_Configs ReadConfigs(const engine::Data& table) {
  JS_Configs configs;
  configs.configsTutor = ReadList(table["tutorial"]);
  table["tutorial"].Require(configs.configsTutor.size() == 3, "three tutorial configs, for levels 1 to 3");
  configs.configsEasy = ReadList(table["easy"]);
  configs.configsMedium = ReadList(table["medium"]);
  configs.configsHard = ReadList(table["hard"]);
  configs.configsKeys = ReadList(table["keys"]);
  configs.emptyRoad = ReadConfig(table["emptyRoad"]);
  configs.finishRoad = ReadConfig(table["finishRoad"]);
  configs.generatedConfig = ReadConfig(table["generatedConfig"]);
  configs.testConfig = ReadConfig(table["testConfig"]);
  configs.configRoads = table["configRoads"].IntIn(2, 6);
  return configs;
}

JS_Configs LoadConfigs() { return ReadConfigs(engine::Data::Load("jelly_slice/roads")); }

}  // namespace jelly_slice
