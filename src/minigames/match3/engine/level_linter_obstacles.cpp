/*
 * Checks a parsed level design against the rules its obstacles, chip generators and goals depend
 * on, and hands back one text per broken rule. LintObstacles first sets up small questions about
 * the design (what stands on it, what its generators can make) and the set of slot cells; the
 * later checks read those and append to one shared list. The design is never changed, and a fault
 * does not end the run, so one pass can name faults of several kinds. IsObstacleGoal reads the
 * same goal table as the last check, so the two agree on which goals belong to obstacles.
 */
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "minigames/match3/engine/chip_kind.hpp"
#include "minigames/match3/engine/level_linter.hpp"

namespace match3 {
namespace {

// The fault texts below spell these limits out ("1 to 7", "5 to 10", "one time in twenty"), so a
// changed limit needs its text changed as well.
constexpr int kMaxLockLayer = 7;
constexpr int kDynamiteLow = 5, kDynamiteHigh = 10;
// A share of exactly 0.05 passes, since both checks ask for more than it: one dynamite case of
// weight 1 against 19 of others is allowed, 1 against 9 is not.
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
  // Looks for a parameter named after the chip, such as "probability_LavaChip", on any content of
  // any slot. One that is present but 0 does not count as making the chip.
  const auto generates = [&](std::string_view chip) {
    const std::string key = fmt::format("probability_{}", chip);
    return std::ranges::any_of(design.slots, [&](const SlotSettings& s) {
      return std::ranges::any_of(s.content, [&](const SlotContent& c) {
        const LevelParameter* chance = FindParam(c.parameters, key);
        return chance && chance->Float > 0;
      });
    });
  };
  // What the generators make: by chance, or as one of an extended generator's cases.
  const auto cases = [](const SlotContent& generator) {
    // Empty for all but extended generators. Each parameter of one is read as a case, the XML of a
    // content; a text that cannot be read is passed over here without a word, because the weighing
    // of cases further down reads it again and reports it.
    std::vector<SlotContent> drawn;
    if (generator.name != kSlotGeneratorExtended) return drawn;
    for (const LevelParameter& p : generator.parameters) {
      try {
        drawn.push_back(SlotContent::FromXml(p.text));
      } catch (const std::exception&) {
      }
    }
    return drawn;
  };
  const auto makes = [&](std::string_view chip) {
    return generates(chip) || std::ranges::any_of(design.slots, [&](const SlotSettings& s) {
             return std::ranges::any_of(s.content, [&](const SlotContent& c) {
               return std::ranges::any_of(cases(c), [&](const SlotContent& d) { return d.name == chip; });
             });
           });
  };
  // Dirt is cleaned only by a match that touches clean ground, so each patch of it must touch some: a cell that a
  // match can reach, on this side of every wall (no match crosses one) and not under the undead blocker, which never
  // holds a chip.
  std::unordered_set<Int2> dirty, cells;
  // Both sets must be full before the patches are walked, as a neighbour is judged by whether it
  // is in them. `cells` also serves the big pieces and teleports below, so a piece or a target on
  // a cell under the undead blocker is a fault too.
  for (const SlotSettings& slot : design.slots) {
    if (!slot.HasContent(kUndeadBlocker)) cells.insert(slot.position);
    if (slot.HasContent(kDirt)) dirty.insert(slot.position);
  }
  const Walls walls = WallsOf(design);
  std::unordered_set<Int2> seen;
  // Spreads from one dirty cell over its straight neighbours until the patch is complete, so a
  // patch gets one fault at most, named by whichever of its cells the set yields first. With dirt
  // at (2, 3) and (3, 3), clean ground at (4, 3) and no walls, the walk from (2, 3) adds (3, 3),
  // which finds the clean cell, and neither is at fault.
  for (const Int2 start : dirty) {
    if (seen.contains(start)) continue;
    std::vector<Int2> patch{start};
    seen.insert(start);
    bool isTouching = false;
    // The patch grows inside this loop, so it is walked by index: a push may move the vector's
    // storage and spoil an iterator.
    for (size_t i = 0; i < patch.size(); ++i) {
      for (const Side side : kStraightSides) {
        const Int2 q = patch[i] + side;
        if (!cells.contains(q) || IsCut(walls, patch[i], side)) continue;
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
    // The position is the cell with the lowest x and y: a bear at (4, 5) needs the six cells from
    // (4, 5) to (5, 7). Each one missing adds its own line.
    const Int2 size = big.content.name == kShell ? Int2{2, 2} : Int2{2, 3};
    for (int x = 0; x < size.x; ++x) {
      for (int y = 0; y < size.y; ++y) {
        if (!cells.contains(big.position + Int2{x, y})) {
          faults.push_back(fmt::format("the {} at {} lies off the slots", big.content.name, big.position.ToString()));
        }
      }
    }
  }
  // Ice creeps over a chip after each move that breaks none, and nothing falls through it: only chips that slide past
  // it feed the cells beneath.
  if (has(kIce) && design.chipPhysic != "Realistic") {
    faults.push_back("ice spreads over cells that only chips sliding past it can feed, and these do not slide");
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
  for (const std::string_view grey : {"GrayBomb", "CrossGrayBomb", "NodeGrayBomb"}) {
    if (makes(grey) && !isTap)
      faults.push_back(fmt::format("generators make \"{}\" on a level that is not tapped", grey));
  }
  if (makes("LifeBuoyChip") && !hasFlood) faults.push_back("generators make buoys without a flood");
  // Rivers are closed loops: each flows into a river, and each has one river flowing into it.
  std::unordered_map<Int2, Side> rivers;
  // All rivers are gathered before any flow is followed, because one may run into a cell listed
  // later. Should a slot hold two, `emplace` keeps the first.
  for (const SlotSettings& slot : design.slots) {
    for (const SlotContent& content : slot.content) {
      if (content.name != kRiver) continue;
      const LevelParameter* direction = FindParam(content.parameters, "direction");
      const Side side = direction ? static_cast<Side>(direction->Int()) : Side::Null;
      if (!IsStraight(side)) {
        faults.push_back(fmt::format("the river at {} flows nowhere", slot.position.ToString()));
      } else {
        rivers.emplace(slot.position, side);
      }
    }
  }
  // Counts the rivers that flow into each cell. Four cells round a square, each running into the
  // next, count 1 apiece and pass; if two ran into the same cell, it would count 2 and another 0,
  // and both would be named.
  std::unordered_map<Int2, int> upstream;
  for (const auto& [cell, side] : rivers) {
    if (!rivers.contains(cell + side)) {
      faults.push_back(fmt::format("the river at {} flows out of the rivers", cell.ToString()));
    } else {
      ++upstream[cell + side];
    }
  }
  for (const auto& [cell, side] : rivers) {
    if (upstream[cell] != 1)
      faults.push_back(fmt::format("the river at {} is not on one closed loop", cell.ToString()));
  }
  // Ingredients: holders the player sees, and generators that make them.
  const auto ingredients =
      std::ranges::find_if(design.goals, [](const LevelGoalInfo& g) { return g.type == "IngredientsGoal"; });
  if (ingredients != design.goals.end()) {
    const LevelParameter* target = ingredients->Find("target");
    const LevelParameter* active = ingredients->Find("active");
    if (!target || target->Int() < 1 || !active || active->Int() < 1) {
      faults.push_back("an ingredients goal without its target and active counts");
    }
    Area window = design.ActiveArea();
    // A deep level's window begins at row deepHeight - Height(): with 20 rows in all and a height
    // of 9 that is 11, and a holder outside the window does not satisfy the goal.
    if (design.deep) window.position.y = design.deepHeight - design.Height();
    const bool isHeld = std::ranges::any_of(design.slots, [&](const SlotSettings& s) {
      return s.HasContent(kIngredientHolder) && window.Includes(s.position);
    });
    if (!isHeld) faults.push_back("an ingredients goal with no holder inside the window");
    // Three ways count: a chance above zero, a case of an extended generator, or a plain generator
    // whose ingredient condition is not 0.
    const bool isMade =
        makes(TemplateName(ChipKind::Ingredient)) || std::ranges::any_of(design.slots, [&](const SlotSettings& s) {
          return std::ranges::any_of(s.content, [](const SlotContent& c) {
            const LevelParameter* condition = FindParam(c.parameters, "condition_IngredientChip");
            return c.name == kSlotGenerator && condition && condition->Int() != 0;
          });
        });
    if (!isMade) faults.push_back("an ingredients goal with no generator that makes them");
  }
  for (const SlotSettings& slot : design.slots) {
    for (const SlotContent& content : slot.content) {
      if (content.name == kIngredientHolder && ingredients == design.goals.end()) {
        faults.push_back(fmt::format("a holder at {} without an ingredients goal", slot.position.ToString()));
      }
      if (content.name == kTeleport) {
        // The target must be another cell of the board; because (0, 0) stands for no target, a
        // teleport cannot aim at that cell.
        const LevelParameter* target = FindParam(content.parameters, "target");
        // A target left out reads as (0, 0).
        if (!target || target->coordinate == Int2{0, 0} || !cells.contains(target->coordinate) ||
            target->coordinate == slot.position) {
          faults.push_back(fmt::format("the teleport at {} sends nowhere", slot.position.ToString()));
        }
      }
      if (content.name == kSlotGeneratorExtended) {
        // Sums the weights of the cases to get dynamite's share; a case without a `_weight` counts
        // as 1. A case that fails to parse adds nothing to either sum, so a generator with no
        // readable case is also reported as making nothing.
        float total = 0, dynamite = 0;
        for (const LevelParameter& p : content.parameters) {
          try {
            const SlotContent drawn = SlotContent::FromXml(p.text);
            const LevelParameter* weight = FindParam(drawn.parameters, "_weight");
            const float w = weight ? weight->Float : 1;
            total += w;
            if (drawn.name == "Dynamite") {
              dynamite += w;
              const LevelParameter* layer = FindParam(drawn.parameters, "layer");
              if (layer && (layer->Int() < kDynamiteLow || layer->Int() > kDynamiteHigh)) {
                faults.push_back(fmt::format("the generator at {} makes dynamite that does not count down from 5 to 10",
                                             slot.position.ToString()));
              }
            }
            if (!ChipKindByName(drawn.name)) {
              faults.push_back(fmt::format("the generator at {} makes \"{}\"", slot.position.ToString(), drawn.name));
            }
          } catch (const std::exception&) {
            faults.push_back(
                fmt::format("the generator at {} has a case that is no content", slot.position.ToString()));
          }
        }
        if (total <= 0) faults.push_back(fmt::format("the generator at {} makes nothing", slot.position.ToString()));
        if (total > 0 && dynamite / total > kMaxDynamiteShare) {
          faults.push_back(
              fmt::format("the generator at {} makes dynamite more than one time in twenty", slot.position.ToString()));
        }
      }
    }
  }
  for (const LevelGoalInfo& goal : design.goals) {
    if (goal.type == "FloodGoal") {
      const LevelParameter* count = goal.Find("count");
      const int top = design.deep ? design.deepHeight : design.Height();
      if (!count || count->Int() < 0 || count->Int() >= top)
        faults.push_back("a flood whose water line is off the board");
    }
    if (goal.type == "TimerGoal") {
      const LevelParameter* timer = goal.Find("timer");
      if (!timer || timer->Int() < 1) faults.push_back("a timer of no time");
    }
  }
  // `all_of` is true of an empty list, so the goals are first checked for being there; a level
  // without goals is not reported by this test.
  const bool isOnlyTimer = !design.goals.empty() && std::ranges::all_of(design.goals, [](const LevelGoalInfo& g) {
    return g.type == "TimerGoal";
  });
  if (isOnlyTimer) faults.push_back("a timer is its only goal");
  for (const LevelGoalInfo& goal : design.goals) {
    for (const auto& [type, target] : kGoalTargets) {
      if (goal.type != type) continue;
      // Lava and dynamite need not stand on the board at the start: a generator with a chance of
      // them is enough. A goal type missing from the table goes unchecked here.
      const bool isThere =
          has(target) || (target == "LavaChip" && generates(target)) || (target == "Dynamite" && generates(target));
      if (!isThere) faults.push_back(fmt::format("a goal \"{}\" with no \"{}\" on the board", type, target));
    }
  }
  return faults;
}

}  // namespace match3
