#include "minigames/match3/engine/level_linter.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/assets/files.hpp"
#include "minigames/match3/engine/chip_kind.hpp"

namespace match3 {

bool IsCut(const Walls& walls, Int2 cell, Side side) {
  return walls.contains({cell, side}) || walls.contains({cell + side, MirrorSide(side)});
}

Walls WallsOf(const LevelDesign& design) {
  Walls walls;
  const LevelExtension* extension = design.FindExtension(kWallExtension);
  if (!extension) return walls;
  std::unordered_set<Int2> seen;
  for (const SlotExtension& wall : extension->slots) {
    // As the board reads them: the first record of a cell holds, and any later one is left out.
    if (!seen.insert(wall.coord).second) continue;
    if (const LevelParameter* v = FindParam(wall.parameters, "v"); v && v->Int() == 1) {
      walls.insert({wall.coord, Side::Left});
    }
    if (const LevelParameter* h = FindParam(wall.parameters, "h"); h && h->Int() == 1) {
      walls.insert({wall.coord, Side::Bottom});
    }
    if (const LevelParameter* side = FindParam(wall.parameters, "side")) {
      walls.insert({wall.coord, static_cast<Side>(side->Int())});
    }
  }
  return walls;
}

namespace {

constexpr std::string_view kKnownContents[] = {
    kSlotGenerator, kIce,   kSandwich, kLockBlock,        kUndeadBlocker, kDirt,
    kGlass,         kRiver, kWater,    kIngredientHolder, kTeleport,      kSlotGeneratorExtended};

// Cells that never let a chip in: chips stop above them, and they need none.
std::unordered_set<Int2> Stoppers(const LevelDesign& design) {
  std::unordered_set<Int2> cells;
  for (const SlotSettings& slot : design.slots) {
    if (slot.HasContent(kUndeadBlocker)) cells.insert(slot.position);
  }
  for (const BigObjectSettings& big : design.bigObjects) {
    if (big.content.name != kShell) continue;
    for (int x = 0; x < 2; ++x) {
      for (int y = 0; y < 2; ++y) cells.insert(big.position + Int2{x, y});
    }
  }
  return cells;
}

// Cells whose block lets no chip pass until it breaks: a lock or ice, which keep their chips, and a sandwich, which
// holds none. A chip can come to one (it is fed once the block breaks), but what lies beyond it must be fed some other
// way while the block stands.
std::unordered_set<Int2> Holders(const LevelDesign& design) {
  std::unordered_set<Int2> cells;
  for (const SlotSettings& slot : design.slots) {
    if (slot.HasContent(kLockBlock) || slot.HasContent(kIce) || slot.HasContent(kSandwich)) cells.insert(slot.position);
  }
  return cells;
}

}  // namespace

namespace {

using Directions = std::function<std::vector<Side>(Int2)>;

// How the board's chips move through one layout of gravity: the slots and the cells that stop them, the walls, and
// the rivers and teleports that take a chip from one cell on to another.
struct Flow {
  std::unordered_set<Int2> slots, stoppers, holders;
  Walls walls;
  std::unordered_map<Int2, Int2> jumps;
  Area area;
  bool isRealistic = false;

  explicit Flow(const LevelDesign& design)
      : stoppers(Stoppers(design)),
        holders(Holders(design)),
        walls(WallsOf(design)),
        area(design.FullArea()),
        isRealistic(design.chipPhysic == "Realistic") {
    for (const SlotSettings& slot : design.slots) {
      slots.insert(slot.position);
      for (const SlotContent& content : slot.content) {
        const LevelParameter* direction = FindParam(content.parameters, "direction");
        if (content.name == kRiver && direction && IsStraight(static_cast<Side>(direction->Int())) &&
            !IsCut(walls, slot.position, static_cast<Side>(direction->Int()))) {
          jumps.emplace(slot.position, slot.position + static_cast<Side>(direction->Int()));
        }
        const LevelParameter* target = FindParam(content.parameters, "target");
        if (content.name == kTeleport && target) jumps.emplace(slot.position, target->coordinate);
      }
    }
  }

  // Every cell that chips starting in `open` can come to, falling the ways `directions` gives each cell.
  std::unordered_set<Int2> Reach(std::vector<Int2> open, const Directions& directions, bool isJumping = true) const {
    std::unordered_set<Int2> reached(open.begin(), open.end());
    const auto reach = [&](Int2 p) {
      if (slots.contains(p) && !stoppers.contains(p) && reached.insert(p).second && !holders.contains(p)) {
        open.push_back(p);
      }
    };
    while (!open.empty()) {
      const Int2 p = open.back();
      open.pop_back();
      if (const auto jump = jumps.find(p); isJumping && jump != jumps.end()) reach(jump->second);
      for (const Side g : directions(p)) {
        // Straight on, across holes, until a wall or the edge of the board.
        for (Int2 q = p; area.Includes(q) && !IsCut(walls, q, g);) {
          q = q + g;
          if (slots.contains(q)) {
            reach(q);
            break;
          }
          if (stoppers.contains(q)) break;
        }
        if (!isRealistic) continue;
        for (const int turn : {-1, 1}) {
          const Side h = RotateSide(g, 2 * turn);
          const bool isLinked =
              (!IsCut(walls, p, h) && !IsCut(walls, p + h, g)) || (!IsCut(walls, p, g) && !IsCut(walls, p + g, h));
          if (isLinked) reach(p + RotateSide(g, turn));
        }
      }
    }
    return reached;
  }
};

// The ways each cell falls: down, unless anti-gravity gives each cell its own directions.
Directions GravityOf(const LevelDesign& design) {
  const LevelExtension* gravity = design.FindExtension(kAntiGravitation);
  if (!gravity) return [](Int2) { return std::vector<Side>{Side::Bottom}; };
  return [gravity](Int2 p) {
    std::vector<Side> list;
    for (const SlotExtension& record : gravity->slots) {
      if (record.coord != p) continue;
      for (const Side side : kStraightSides) {
        const LevelParameter* on = FindParam(record.parameters, SideName(side));
        if (on && on->Int() == 1) list.push_back(side);
      }
      break;
    }
    return list;
  };
}

std::vector<Int2> Generators(const LevelDesign& design, const Flow& flow) {
  std::vector<Int2> generators;
  for (const SlotSettings& slot : design.slots) {
    const bool isGenerator = slot.HasContent(kSlotGenerator) || slot.HasContent(kSlotGeneratorExtended);
    if (isGenerator && !flow.stoppers.contains(slot.position) && !flow.holders.contains(slot.position)) {
      generators.push_back(slot.position);
    }
  }
  return generators;
}

}  // namespace

std::vector<Int2> UnreachableSlots(const LevelDesign& design) {
  const Flow flow(design);
  const std::vector<Int2> generators = Generators(design, flow);
  std::vector<Int2> unreachable;
  const auto check = [&](const Directions& directions, const std::function<bool(Int2)>& isHeld) {
    const std::unordered_set<Int2> reached = flow.Reach(generators, directions);
    for (const SlotSettings& slot : design.slots) {
      const Int2 p = slot.position;
      if (reached.contains(p) || flow.stoppers.contains(p) || isHeld(p)) continue;
      if (std::ranges::find(unreachable, p) == unreachable.end()) unreachable.push_back(p);
    }
  };
  const auto flood = std::ranges::find_if(design.goals, [](const LevelGoalInfo& g) { return g.type == "FloodGoal"; });
  const LevelParameter* line = flood == design.goals.end() ? nullptr : flood->Find("count");
  if (!line) {
    check(GravityOf(design), [](Int2) { return false; });
    return unreachable;
  }
  // On a flood the water line sets every cell's way: under it chips rise, above it they fall, and the two rows at
  // the line hold still. Every line the water passes on its way up must leave the rest of the board fed.
  const int top = design.deep ? design.deepHeight : design.Height();
  for (int at = std::max(0, line->Int()); at < top; ++at) {
    check(
        [at](Int2 p) {
          return p.y == at - 1 || p.y == at ? std::vector<Side>{}
                 : p.y < at                 ? std::vector<Side>{Side::Top}
                                            : std::vector<Side>{Side::Bottom};
        },
        [at](Int2 p) { return p.y == at - 1 || p.y == at; });
  }
  return unreachable;
}

std::vector<std::string> LintFlow(const LevelDesign& design) {
  std::vector<std::string> faults;
  Flow flow(design);
  flow.holders.clear();  // a loop through a lock goes round once the lock opens
  // A river that runs into a wall carries nothing, and its loop stands still.
  for (const SlotSettings& slot : design.slots) {
    for (const SlotContent& content : slot.content) {
      const LevelParameter* direction = FindParam(content.parameters, "direction");
      if (content.name != kRiver || !direction) continue;
      const Side side = static_cast<Side>(direction->Int());
      if (IsStraight(side) && IsCut(flow.walls, slot.position, side)) {
        faults.push_back(fmt::format("the river at {} is cut by a wall", slot.position.ToString()));
      }
    }
  }
  // A chip sent on by a teleport must not fall back into it, or it would go round for ever.
  const Directions gravity = GravityOf(design);
  for (const SlotSettings& slot : design.slots) {
    for (const SlotContent& content : slot.content) {
      const LevelParameter* target = FindParam(content.parameters, "target");
      if (content.name != kTeleport || !target || target->coordinate == slot.position) continue;
      const std::unordered_set<Int2> reached = flow.Reach({target->coordinate}, gravity, false);
      if (reached.contains(slot.position)) {
        faults.push_back(fmt::format("the teleport at {} sends its chips back into itself", slot.position.ToString()));
      }
    }
  }
  return faults;
}

std::vector<std::string> LintLevel(const std::string& text, int expectedNumber) {
  std::vector<std::string> faults;
  const auto fault = [&](std::string what) { faults.push_back(fmt::format("level {}: {}", expectedNumber, what)); };
  if (!text.starts_with("<level")) fault("the text must start with <level");
  LevelDesign design;
  try {
    design = LevelDesign::Deserialize(text);
  } catch (const std::exception& error) {
    fault(error.what());
    return faults;
  }
  if (design.number != expectedNumber) fault(fmt::format("it is numbered {}", design.number));
  if (design.Serialize() != text) fault("it is not as Serialize writes it");
  if (design.type != kSwapRule && design.type != kClickRule && design.type != kChainRule)
    fault(fmt::format("there is no rule \"{}\"", design.type));
  for (const int side : {design.Width(), design.Height()}) {
    if (side < LevelDesign::kMinSize || side > LevelDesign::kMaxSize) fault(fmt::format("a side of {} slots", side));
  }
  if (design.deep && (design.deepHeight <= design.Height() || design.deepHeight > LevelDesign::kMaxDeepHeight)) {
    fault(fmt::format("a deep board of {} rows", design.deepHeight));
  }
  if (design.colorCount < 3 || design.colorCount > LevelDesign::kMaxColors) {
    fault(fmt::format("{} colours", design.colorCount));
  }
  if (!(design.firstStarScore < design.secondStarScore && design.secondStarScore < design.thirdStarScore)) {
    fault("the star scores do not rise");
  }
  if (design.movesCount < 1) fault("no moves");
  if (design.goals.empty()) fault("no goal");
  const Area area = design.FullArea();
  for (const SlotSettings& slot : design.slots) {
    if (!area.Includes(slot.position)) fault(fmt::format("the slot {} is off the board", slot.position.ToString()));
    for (const SlotContent& content : slot.content) {
      if (std::ranges::find(kKnownContents, content.name) == std::end(kKnownContents) &&
          !ChipKindByName(content.name)) {
        fault(fmt::format("the slot {} holds \"{}\"", slot.position.ToString(), content.name));
      }
    }
  }
  for (const Int2 p : UnreachableSlots(design)) fault(fmt::format("no chip can fall into {}", p.ToString()));
  for (const std::string& what : LintFlow(design)) fault(what);
  const auto hasStones = [&] {
    return std::ranges::any_of(design.slots, [](const SlotSettings& s) {
      return s.HasContent("StoneChip") || std::ranges::any_of(s.content, [](const SlotContent& c) {
               // by chance, or as one of an extended generator's cases
               return c.HasParameter("probability_StoneChip") ||
                      std::ranges::any_of(c.parameters, [](const LevelParameter& p) {
                        return p.text.find("name=\"StoneChip\"") != std::string::npos;
                      });
             });
    });
  };
  for (const std::string& what : LintObstacles(design)) fault(what);
  for (const LevelGoalInfo& goal : design.goals) {
    if (goal.type == "ColorCollectionGoal") {
      const LevelParameter* count = goal.Find("count");
      if (!count || count->Int() < 1 || count->Int() > design.colorCount) fault("a colour goal without its colours");
      for (int i = 0; count && i < count->Int(); ++i) {
        const LevelParameter* wanted = goal.Find(fmt::format("count_{}", i));
        if (!wanted || wanted->Int() < 1) fault(fmt::format("the colour goal wants no colour {}", i));
      }
    } else if (goal.type == "StoneCollectionGoal") {
      if (!hasStones()) fault("a stone goal on a board that never has a stone");
    } else if (goal.type != "StarsGoal" && goal.type != "IngredientsGoal" && goal.type != "FloodGoal" &&
               goal.type != "TimerGoal" && !IsObstacleGoal(goal.type)) {
      fault(fmt::format("there is no goal \"{}\"", goal.type));
    }
  }
  return faults;
}

std::vector<std::string> LintLevelFolder(const std::filesystem::path& folder) {
  std::vector<std::string> faults;
  std::set<int> numbers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string stem = entry.path().stem().string();
    const bool isNumber = !stem.empty() && stem.size() < 6 && std::ranges::all_of(stem, ::isdigit) && stem[0] != '0';
    if (entry.path().extension() == ".xml" && isNumber && entry.is_regular_file()) {
      numbers.insert(std::stoi(stem));
    } else {
      faults.push_back(
          fmt::format("{} is not a level: the levels are 1.xml to N.xml", entry.path().filename().string()));
    }
  }
  if (numbers.empty()) {
    faults.push_back(fmt::format("there are no levels in {}", folder.string()));
    return faults;
  }
  for (int number = 1; number <= *numbers.rbegin(); ++number) {
    const std::optional<std::string> text = engine::ReadFile(folder / fmt::format("{}.xml", number));
    if (!text) {
      faults.push_back(
          fmt::format("level {} is missing: the levels are numbered 1 to {} with no gaps", number, *numbers.rbegin()));
      continue;
    }
    for (std::string& fault : LintLevel(*text, number)) faults.push_back(std::move(fault));
  }
  return faults;
}

}  // namespace match3
