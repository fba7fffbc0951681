#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "minigames/match3/engine/chip_kind.hpp"
#include "minigames/match3/engine/level_linter.hpp"

namespace match3 {
namespace {

constexpr int kMaxLockLayer = 7;
constexpr int kDynamiteLow = 5, kDynamiteHigh = 10;
constexpr float kMaxDynamiteShare = 0.05f;

// Each obstacle goal and what must be on the board for it.
constexpr std::pair<std::string_view, std::string_view> kGoalTargets[] = {{"IceCollectionGoal", kIce},
                                                                          {"GlassCollectionGoal", kGlass},
                                                                          {"DirtCollectionGoal", kDirt},
                                                                          {"SandwichCollectionGoal", kSandwich},
                                                                          {"LavaCollectionGoal", "LavaChip"},
                                                                          {"PearlCollectionGoal", kShell},
                                                                          {"DynamiteCollectionGoal", "Dynamite"},
                                                                          {"GummyBearGoal", kGummyBear}};

}  // namespace

bool IsObstacleGoal(std::string_view type) {
  return std::ranges::any_of(kGoalTargets, [&](const auto& entry) { return entry.first == type; });
}

std::vector<std::string> LintObstacles(const LevelDesign& design) {
  std::vector<std::string> faults;
  const auto has = [&](std::string_view name) {
    return std::ranges::any_of(design.slots, [&](const SlotSettings& s) { return s.HasContent(name); }) ||
           std::ranges::any_of(design.bigObjects, [&](const BigObjectSettings& b) { return b.content.name == name; });
  };
  const auto generates = [&](std::string_view chip) {
    const std::string key = fmt::format("probability_{}", chip);
    return std::ranges::any_of(design.slots, [&](const SlotSettings& s) {
      return std::ranges::any_of(s.content, [&](const SlotContent& c) {
        const LevelParameter* chance = FindParam(c.parameters, key);
        return chance && chance->Float > 0;
      });
    });
  };
  // Dirt is cleaned only by a match that touches clean ground, so each patch of it must touch some.
  std::unordered_set<Int2> dirty, cells;
  for (const SlotSettings& slot : design.slots) {
    cells.insert(slot.position);
    if (slot.HasContent(kDirt)) dirty.insert(slot.position);
  }
  std::unordered_set<Int2> seen;
  for (const Int2 start : dirty) {
    if (seen.contains(start)) continue;
    std::vector<Int2> patch{start};
    seen.insert(start);
    bool isTouching = false;
    for (size_t i = 0; i < patch.size(); ++i) {
      for (const Side side : kStraightSides) {
        const Int2 q = patch[i] + side;
        if (!cells.contains(q)) continue;
        if (!dirty.contains(q)) {
          isTouching = true;
        } else if (seen.insert(q).second) {
          patch.push_back(q);
        }
      }
    }
    if (!isTouching) faults.push_back(fmt::format("the dirt at {} touches no clean ground", start.ToString()));
  }
  for (const BigObjectSettings& big : design.bigObjects) {
    if (big.content.name != kGummyBear && big.content.name != kShell) {
      faults.push_back(fmt::format("there is no big piece \"{}\"", big.content.name));
      continue;
    }
    const Int2 size = big.content.name == kShell ? Int2{2, 2} : Int2{2, 3};
    for (int x = 0; x < size.x; ++x) {
      for (int y = 0; y < size.y; ++y) {
        if (!cells.contains(big.position + Int2{x, y})) {
          faults.push_back(fmt::format("the {} at {} lies off the slots", big.content.name, big.position.ToString()));
        }
      }
    }
  }
  const bool isTap = design.type == kClickRule, isChain = design.type == kChainRule;
  const bool hasFlood = std::ranges::any_of(design.goals, [](const LevelGoalInfo& g) { return g.type == "FloodGoal"; });
  for (const SlotSettings& slot : design.slots) {
    const std::string at = slot.position.ToString();
    for (const SlotContent& content : slot.content) {
      const LevelParameter* layer = FindParam(content.parameters, "layer");
      if (content.name == kLockBlock && (!isChain || !layer || layer->Int() < 1 || layer->Int() > kMaxLockLayer)) {
        faults.push_back(fmt::format("the lock at {} is not on a chain level with a layer of 1 to 7", at));
      }
      if (content.name == "Dynamite" && (!layer || layer->Int() < kDynamiteLow || layer->Int() > kDynamiteHigh)) {
        faults.push_back(fmt::format("the dynamite at {} does not count down from 5 to 10", at));
      }
      if ((content.name == "GrayBomb" || content.name == "CrossGrayBomb" || content.name == "NodeGrayBomb") && !isTap) {
        faults.push_back(fmt::format("a grey bomb at {} on a level that is not tapped", at));
      }
      if (content.name == "LifeBuoyChip" && !hasFlood)
        faults.push_back(fmt::format("a buoy at {} without a flood", at));
      if (const LevelParameter* share = FindParam(content.parameters, "probability_Dynamite");
          share && share->Float > kMaxDynamiteShare) {
        faults.push_back(fmt::format("the generator at {} makes dynamite more than one time in twenty", at));
      }
    }
  }
  const bool isOnlyTimer = !design.goals.empty() && std::ranges::all_of(design.goals, [](const LevelGoalInfo& g) {
    return g.type == "TimerGoal";
  });
  if (isOnlyTimer) faults.push_back("a timer is its only goal");
  for (const LevelGoalInfo& goal : design.goals) {
    for (const auto& [type, target] : kGoalTargets) {
      if (goal.type != type) continue;
      const bool isThere =
          has(target) || (target == "LavaChip" && generates(target)) || (target == "Dynamite" && generates(target));
      if (!isThere) faults.push_back(fmt::format("a goal \"{}\" with no \"{}\" on the board", type, target));
    }
  }
  return faults;
}

}  // namespace match3
