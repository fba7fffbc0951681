/*
 * Proves a colour road passable by following the set of colours the ball may have, row by row.
 * LaneGeometry tells whether a row's rings leave a gap in the ball's reach; PassRow turns that and
 * the ring colours into a new set, and PassRoad chains the rows. ProvePresets builds the road of
 * preset 0 and one other, writes its possible random colours into the platforms in turn and runs
 * PassRoad on the result. The generator shares those platforms, so their colours are put back
 * afterwards.
 */
#include "minigames/runners/road/road_solver.hpp"

#include <algorithm>
#include <set>

namespace runners {

namespace {

bool IsColoured(const SlimeConfig::Platform& platform) {
  return platform.ringType != SR_Ring_Type::Coin && platform.ringsCondition != SR_RoadGenerator_RingsCondition::RC_000;
}

// The colours a random platform can draw, each once.
std::vector<std::vector<SR_RoadGenerator_Colors>> Draws(const SlimeConfig::Platform& platform,
                                                        const ConfigGenerator& generator) {
  // A set, so equal triples are tried once. With isRandomColors, three neighbours in _rndColors
  // make a draw: 0 1 2 0 1 gives 012, 120 and 201. The loop test adds to `first` because size() -
  // 3 would wrap round for a short list.
  std::set<std::vector<SR_RoadGenerator_Colors>> draws;
  const auto& source = generator._rndColors;
  if (platform.isRandomColors) {
    for (size_t first = 0; first + 3 <= source.size(); ++first)
      draws.insert({source.begin() + first, source.begin() + first + 3});
  } else if (platform.isRandomColor) {
    for (int c = 0; c < 3; ++c) {
      const auto color = static_cast<SR_RoadGenerator_Colors>(c);
      draws.insert({color, color, color});
    }
  }
  return {draws.begin(), draws.end()};
}

}  // namespace

const std::vector<float>& LaneGeometry::Offsets(SR_RoadGenerator_RingsCondition condition) const {
  return IsFourLanes(condition) ? offsets4 : offsets3;
}

bool LaneGeometry::IsClosed(const RingsConditionTable& table, SR_RoadGenerator_RingsCondition condition) const {
  const auto& lanes = table.at(static_cast<size_t>(condition)).bools;
  const auto& offsets = Offsets(condition);
  std::vector<std::pair<float, float>> spans;
  for (size_t j = 0; j < lanes.size() && j < offsets.size(); ++j) {
    if (lanes[j]) spans.emplace_back(offsets[j] - distanceTake, offsets[j] + distanceTake);
  }
  // The spans are open, as a ring exactly `distanceTake` away is not taken: the ball's reach is covered if each point
  // of it lies strictly inside one.
  float covered = reachMin;
  // A span that holds `covered` strictly inside moves it to the span's end, until none does. With
  // offsets -0.3, 0 and 0.3, a take of 0.2 and a reach from -0.4 to 0.4 it goes -0.4, -0.1, 0.2,
  // 0.5: closed. Without the middle ring it stays at -0.1: open.
  for (bool isGrowing = true; covered <= reachMax && isGrowing;) {
    isGrowing = false;
    for (const auto& [from, to] : spans) {
      if (from < covered && to > covered) {
        covered = to;
        isGrowing = true;
      }
    }
  }
  return covered > reachMax;
}

ColorSet RoadSolver::PassRow(ColorSet colors, const SlimeConfig::Platform& platform) const {
  if (!IsColoured(platform)) return colors;
  const auto& lanes = table_.at(static_cast<size_t>(platform.ringsCondition)).bools;
  const bool isClosed = lanes_.IsClosed(table_, platform.ringsCondition);
  ColorSet rings;
  for (size_t j = 0; j < lanes.size(); ++j) {
    if (lanes[j] && j < platform.colors.size()) rings.set(static_cast<size_t>(platform.colors[j]));
  }
  // An open row lets the ball keep its colour. With colours {0, 1} and rings {1, 2}, a closed
  // selector row gives {1, 2} and an open one {0, 1, 2}; a closed ball row gives {1} and an open
  // one {0, 1}.
  if (platform.ringType == SR_Ring_Type::Selector) return isClosed ? rings : rings | colors;
  return isClosed ? colors & rings : colors;
}

ColorSet RoadSolver::PassRoad(ColorSet colors, std::span<const SlimeConfig::PlatformPtr> platforms) const {
  const int count = static_cast<int>(platforms.size());
  // Stops at an empty set: a closed selector row further on would otherwise fill it again and hide
  // the row that failed.
  for (int i = 0; i < count && colors.any(); ++i) {
    if (CarriesRings(i, count)) colors = PassRow(colors, *platforms[static_cast<size_t>(i)]);
  }
  return colors;
}

std::string RoadSolver::RowFault(const SlimeConfig::Platform& platform) const {
  if (!IsColoured(platform)) return {};
  if (table_.at(static_cast<size_t>(platform.ringsCondition)).isMove) return "a coloured ring slides";
  if (!lanes_.IsClosed(table_, platform.ringsCondition)) return "the ball can pass the row ring-free";
  // Random platforms are let off, as their colours are drawn later.
  if (static_cast<int>(platform.colors.size()) < GetMaxCountRings(platform.ringsCondition) && !platform.isRandomColor &&
      !platform.isRandomColors)
    return "a lane has no colour";
  return {};
}

std::string RoadSolver::ProvePresets(const ConfigGenerator& generator) const {
  const int step = generator.countEmptyPlaftorms + 1;
  // A colour taken is needed two rows on at the soonest, within a preset and from one to the next.
  for (size_t index = 0; index < generator.rf_presets.size(); ++index) {
    const auto& platforms = generator.rf_presets[index].platformsPreset;
    if (static_cast<int>(platforms.size()) < generator.fragmentsInPresets)
      return fmt::format("preset {} is shorter than a fragment", index);
    for (int k = 0; k < generator.fragmentsInPresets; ++k) {
      const bool isSelector = IsColoured(*platforms[static_cast<size_t>(k)]) &&
                              platforms[static_cast<size_t>(k)]->ringType == SR_Ring_Type::Selector;
      const bool isLast = k + 1 == generator.fragmentsInPresets;
      // The last row counts too, since the preset that follows may open with a ball row. Testing
      // isLast first keeps k + 1 within the fragment.
      if (isSelector && (isLast || (IsColoured(*platforms[static_cast<size_t>(k + 1)]) &&
                                    platforms[static_cast<size_t>(k + 1)]->ringType == SR_Ring_Type::Ball)))
        return fmt::format("preset {}, row {}: the colour is needed on the next row", index, k);
    }
  }
  for (size_t other = 0; other < generator.rf_presets.size(); ++other) {
    // The road that GenerateConfig makes of preset 0 and this one.
    std::vector<SlimeConfig::PlatformPtr> road;
    for (const size_t preset : {size_t{0}, other}) {
      const auto& platforms = generator.rf_presets[preset].platformsPreset;
      for (int k = 0; k < generator.fragmentsInPresets; ++k) {
        road.push_back(platforms.at(static_cast<size_t>(k)));
        for (int empty = 1; empty < step; ++empty) road.push_back(generator.emptyPlatform);
      }
    }
    std::vector<SlimeConfig::PlatformPtr> random;
    for (const auto& platform : road) {
      if (const std::string fault = RowFault(*platform); !fault.empty())
        return fmt::format("preset {}: {}", other, fault);
      // Compared by pointer: a platform used in two places gets one digit, and both places show
      // the same draw.
      if ((platform->isRandomColor || platform->isRandomColors) && std::ranges::find(random, platform) == random.end())
        random.push_back(platform);
    }
    // Every combination of draws, as an odometer.
    std::vector<std::vector<std::vector<SR_RoadGenerator_Colors>>> draws;
    for (const auto& platform : random) draws.push_back(Draws(*platform, generator));
    std::vector<size_t> digits(random.size(), 0);
    const auto saved = [&] {
      std::vector<std::vector<SR_RoadGenerator_Colors>> colors;
      for (const auto& platform : random) colors.push_back(platform->colors);
      return colors;
    }();
    std::string fault;
    for (bool isDone = false; !isDone && fault.empty();) {
      for (size_t i = 0; i < random.size(); ++i) random[i]->colors = draws[i][digits[i]];
      if (PassRoad(AnyColor(), road).none()) fault = fmt::format("preset {} cannot be passed", other);
      // Adds one to the odometer, the first digit fastest: two platforms of three draws go 00, 10,
      // 20, 01 and so on through 9 roads. A carry out of the last digit, or having no digits,
      // leaves isDone true.
      isDone = true;
      for (size_t i = 0; i < digits.size() && isDone; ++i) {
        if (++digits[i] < draws[i].size())
          isDone = false;
        else
          digits[i] = 0;
      }
    }
    // Done before the fault is returned, so a failed proof leaves the presets as they were too.
    for (size_t i = 0; i < random.size(); ++i) random[i]->colors = saved[i];
    if (!fault.empty()) return fault;
  }
  return {};
}

}  // namespace runners
