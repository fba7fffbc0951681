// Baking a session from its design, the slots and their links, chips coming and going, hits and destruction.
#include <algorithm>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

// Turns a level design into a playing board, then keeps its slots and chips in step. The
// constructor picks the rule, deals the colours, makes the goals and has BuildField lay out walls,
// slots and chips before play opens in Gravity. Slots and chips point at each other: a slot holds
// a chip id, 0 for none, and a chip holds a slot index, -1 for none; SetChip and DetachChip keep
// both ends true. A hit that takes a chip runs from Hit through StartDestroying to the delayed
// Destroying, under a lock that lasts until the chip's end.
constexpr int kRandomSeedLow = 9, kRandomSeedHigh = 999;
constexpr int kDynamiteLow = 5, kDynamiteHigh = 10;

// A collection goal's template names what it collects.
std::string_view CollectionTarget(std::string_view goal) {
  static constexpr std::pair<std::string_view, std::string_view> kTargets[] = {
      {"StoneCollectionGoal", "StoneChip"}, {"LavaCollectionGoal", "LavaChip"},
      {"IceCollectionGoal", kIce},          {"GlassCollectionGoal", kGlass},
      {"DirtCollectionGoal", kDirt},        {"SandwichCollectionGoal", kSandwich},
      {"PearlCollectionGoal", "Pearl"},     {"DynamiteCollectionGoal", "Dynamite"}};
  for (const auto& [name, target] : kTargets) {
    if (name == goal) return target;
  }
  return {};
}

// An absent parameter falls back to a default, but an unknown goal type throws, and so no board is
// built from such a design.
Goal MakeGoal(const LevelGoalInfo& info, const std::vector<ItemColor>& mask) {
  Goal goal;
  goal.name = info.type;
  if (info.type == "ColorCollectionGoal") {
    goal.kind = GoalKind::ColorCollection;
    const LevelParameter* count = info.Find("count");
    // count_i belongs to the design's colour i, and the mask tells which real colour that is: with
    // a count of 2, count_0 goes to mask[0] and count_1 to mask[1]. A count beyond the mask stops
    // at its end.
    for (int i = 0; count && i < count->Int() && i < std::ssize(mask); ++i) {
      const LevelParameter* wanted = info.Find(fmt::format("count_{}", i));
      goal.colorTarget.emplace_back(mask[i], wanted ? wanted->Int() : 0);
    }
  } else if (const std::string_view target = CollectionTarget(info.type); !target.empty()) {
    goal.kind = GoalKind::Collection;
    goal.targetName = std::string(target);
    // A target that names no chip kind leaves Simple here, so targetName is the field that still
    // tells what is collected.
    goal.target = ChipKindByName(target).value_or(ChipKind::Simple);
    const LevelParameter* count = info.Find("count");
    goal.toDestroyAllTargets = !count;
    goal.count = count ? count->Int() : 0;
  } else if (info.type == "GummyBearGoal") {
    goal.kind = GoalKind::GummyBear;
  } else if (info.type == "IngredientsGoal") {
    goal.kind = GoalKind::Ingredients;
    goal.targetName = "IngredientChip";
    goal.target = ChipKind::Ingredient;
    const LevelParameter* target = info.Find("target");
    const LevelParameter* active = info.Find("active");
    goal.count = target ? target->Int() : 0;
    goal.active = active ? active->Int() : 1;
  } else if (info.type == "FloodGoal") {
    goal.kind = GoalKind::Flood;
    goal.targetName = "LifeBuoyChip";
    goal.target = ChipKind::LifeBuoy;
    const LevelParameter* count = info.Find("count");
    goal.count = std::max(0, count ? count->Int() : 0);
  } else if (info.type == "TimerGoal") {
    goal.kind = GoalKind::Timer;
    const LevelParameter* timer = info.Find("timer");
    goal.count = timer ? timer->Int() : 0;
  } else if (info.type == "StarsGoal") {
    goal.kind = GoalKind::Stars;
  } else {
    throw std::invalid_argument(fmt::format("There is no goal \"{}\"", info.type));
  }
  return goal;
}

}  // namespace

// Entry i of the result is the real colour that the design's index i plays as, and the result has
// exactly colorCount entries. The draws depend only on the design and the random source, so the
// same pair deals the same mask again.
std::vector<ItemColor> Board::DealColors(const LevelDesign& design, engine::RandomSource& random) {
  // The design's colour i plays as a real colour, shuffled by the level and the run.
  const int runSeed = random.Range(kRandomSeedLow, kRandomSeedHigh);
  // Level 12 with a run seed of 10 is keyed by 120. The cast comes before the product, so a large
  // level number is multiplied in 64 bits.
  URandom keyed(static_cast<int64_t>(design.number) * runSeed);
  std::vector<ItemColor> list;
  if (design.randomizeColors) {
    list = Unsort(std::vector<ItemColor>(kPhysicalColors.begin(), kPhysicalColors.end()),
                  [&](int below) { return keyed.Range(0, below - 1); });
  } else if (!design.mask.empty()) {
    list = design.mask;
  } else {
    // Takes the first colorCount physical colours, so colorCount must not exceed how many there
    // are. The constructor checks its range before dealing.
    list.assign(kPhysicalColors.begin(), kPhysicalColors.begin() + design.colorCount);
  }
  // An Unknown entry in the mask is an open place and gets a colour the list does not hold yet.
  // The unused colours are gathered anew for each entry, because the pick before has just taken
  // one; otherwise two open places could get the same colour.
  for (ItemColor& color : list) {
    if (color != ItemColor::Unknown) continue;
    std::vector<ItemColor> unused;
    for (const ItemColor c : kPhysicalColors) {
      if (std::ranges::find(list, c) == list.end()) unused.push_back(c);
    }
    if (!unused.empty()) color = random.Pick(unused);
  }
  // A longer mask is cut to the level's colours. A shorter one is refused, since some design index
  // would have no real colour to play as.
  if (std::ssize(list) < design.colorCount) throw std::invalid_argument("The colour mask is shorter than the colours");
  list.resize(design.colorCount);
  return list;
}

// Tells the goals, with their real colours, without building a board. It agrees with a board of
// the same design and seed only while DealColors makes the first draw from the constructor's
// random source; a draw put before it there would part the two.
std::vector<Goal> Board::PreviewGoals(const LevelDesign& design, uint64_t seed) {
  engine::RandomSource random(seed);
  const std::vector<ItemColor> mask = DealColors(design, random);
  std::vector<Goal> goals;
  for (const LevelGoalInfo& info : design.goals) goals.push_back(MakeGoal(info, mask));
  return goals;
}

// The order of steps matters. The rule and the colour count are checked before colours are dealt;
// goals and field both read colorMask_, so it comes before them; and the search for moves needs
// the finished field. The seed is read from the member options_, because the parameter has been
// moved from by then. An unknown rule or goal, a bad colour count or a short mask throws.
Board::Board(const LevelDesign& design, Options options)
    : design_(design.Load()), options_(std::move(options)), random_(options_.seed) {
  if (design_.type == kClickRule) {
    rule_ = RuleKind::Click;
    // By the group's size alone, whatever its shape.
    groupCombinations_ = {{.bomb = ChipKind::NodeGrayBomb, .minCount = 9, .minVCount = 0, .minHCount = 0},
                          {.bomb = ChipKind::GrayBomb, .minCount = 7, .minVCount = 0, .minHCount = 0},
                          {.bomb = ChipKind::CrossGrayBomb, .minCount = 5, .minVCount = 0, .minHCount = 0}};
  } else if (design_.type == kChainRule) {
    rule_ = RuleKind::Chain;
    groupCombinations_ = {{.bomb = ChipKind::ColorBomb, .minCount = 10, .minVCount = 0, .minHCount = 0},
                          {.bomb = ChipKind::SquareBomb, .minCount = 7, .minVCount = 0, .minHCount = 0},
                          {.bomb = ChipKind::LineBombV, .minCount = 5, .minVCount = 1, .minHCount = 0, .vert = true},
                          {.bomb = ChipKind::LineBombH, .minCount = 5, .minVCount = 0, .minHCount = 1}};
  } else if (design_.type != kSwapRule) {
    throw std::invalid_argument(fmt::format("There is no rule \"{}\"", design_.type));
  }
  // Each rule's compliments: a long cascade and a mix after a swap, a mix after a tap, long chains in a row.
  const ScoreBonus mix{.name = "Mix", .score = 15, .clip = "Compliment2", .text = "combo", .id = 3};
  // PlayFeedback looks these up by name and ignores a name that is not in the list, so a
  // compliment of another rule neither scores nor raises an event.
  switch (rule_) {
    case RuleKind::Swap:
      scoreBonus_ = {{.name = "Multimatch", .score = 10, .clip = "Compliment1", .text = "sweet", .id = 1},
                     {.name = "Megamatch", .score = 20, .clip = "Compliment3", .text = "delicious", .id = 2},
                     mix};
      break;
    case RuleKind::Click: scoreBonus_ = {mix}; break;
    case RuleKind::Chain:
      scoreBonus_ = {{.name = "LongLine1", .score = 10, .clip = "Compliment1", .text = "great", .id = 4},
                     {.name = "LongLine2", .score = 15, .clip = "Compliment2", .text = "super", .id = 5},
                     {.name = "LongLine3", .score = 20, .clip = "Compliment3", .text = "amazing", .id = 6}};
      break;
  }
  if (design_.colorCount < 1 || design_.colorCount > LevelDesign::kMaxColors) {
    throw std::invalid_argument("A level plays 1 to 6 colours");
  }
  colorMask_ = DealColors(design_, random_);

  moves_ = design_.movesCount;
  eachMoveReaction_ = moves_;
  for (const LevelGoalInfo& info : design_.goals) goals_.push_back(MakeGoal(info, colorMask_));
  // The comma puts both assignments under the one condition. AutoPlayBonus sets no bombsCount of
  // its own.
  if (design_.bonus == "AirstrikeBonus") bonusKind_ = BonusKind::Airstrike, bombsCount = 5;
  if (design_.bonus == "BombsBonus") bonusKind_ = BonusKind::Bombs, bombsCount = 10;
  if (design_.bonus == "AutoPlayBonus") bonusKind_ = BonusKind::AutoPlay;
  // Anything but "Realistic" plays as Straight.
  physics_ = design_.chipPhysic == "Realistic" ? Physics::Realistic : Physics::Straight;

  activeArea_ = design_.ActiveArea();
  if (design_.deep) {
    // A collection digs down from the top; a flood rises from the bottom.
    const auto deepGoal = std::ranges::find_if(
        goals_, [](const Goal& g) { return g.kind == GoalKind::Collection || g.kind == GoalKind::Flood; });
    const bool isUp = deepGoal != goals_.end() && deepGoal->kind == GoalKind::Flood;
    // Rows count upwards. A field 20 rows deep with a window of 9 starts a collection at row 11,
    // showing rows 11 to 19, and a flood at row 0.
    deepIndex_ = isUp ? 0 : design_.deepHeight - design_.Height();
    activeArea_.position.y = deepIndex_;
  }
  BuildField();
  RestockBuoys();  // a flood level opens with its buoys on the board
  if (!IsThereAnyMoves()) {
    engine::Log::Info("There is no any moves");
    Shuffle(true);
  }
  // Set only once the field stands, as falling and generators do nothing while it is false.
  // Opening in Gravity then lets chips over gaps drop and generators fill empty slots.
  isPlaying_ = true;
  EnterMode(PlayingMode::Gravity);
}

Board::~Board() = default;

// ---- The field

void Board::BuildField() {
  // Every slot is indexed before any content is read, because a teleport may point at a slot that
  // comes later in the design. A position listed twice gets one slot, and the contents of both
  // records go to it. Slot indices are kept by chips, teleports and fall links, so the order of
  // slots_ must not change afterwards.
  for (const SlotSettings& settings : design_.slots) {
    if (slotIndex_.contains(settings.position)) continue;
    slotIndex_[settings.position] = static_cast<int>(slots_.size());
    slots_.push_back({.position = settings.position});
  }
  if (const LevelExtension* walls = design_.FindExtension(kWallExtension)) {
    // A wall is entered from both cells it parts, so HasWall answers alike from either: the left
    // wall of (2, 3) is also the right wall of (1, 3).
    const auto cut = [&](Int2 cell, Side s) {
      walls_.insert(WallKey(cell, s));
      walls_.insert(WallKey(cell + s, MirrorSide(s)));
    };
    std::unordered_set<Int2> seen;
    for (const SlotExtension& wall : walls->slots) {
      // A cell's record holds its own left wall ("v") and its own bottom wall ("h"); the first record of a cell
      // holds. Older levels name the side of the cell instead.
      if (!seen.insert(wall.coord).second) continue;
      if (const LevelParameter* v = FindParam(wall.parameters, "v"); v && v->Int() == 1) cut(wall.coord, Side::Left);
      if (const LevelParameter* h = FindParam(wall.parameters, "h"); h && h->Int() == 1) cut(wall.coord, Side::Bottom);
      const LevelParameter* side = FindParam(wall.parameters, "side");
      if (side && IsStraight(static_cast<Side>(side->Int()))) cut(wall.coord, static_cast<Side>(side->Int()));
    }
  }
  // Needs the walls, since cells parted by one do not count as neighbours, and must come before
  // the contents are read, since it writes its colours into design_ for the loop below to pick up.
  BakeColors();
  for (const SlotSettings& settings : design_.slots) {
    const int index = SlotIndex(settings.position);
    for (const SlotContent& content : settings.content) {
      Slot& slot = slots_[index];
      if (content.name == kSlotGenerator) {
        slot.generator = true;
        for (const ChipKind kind : kAllChipKinds) {
          const LevelParameter* chance =
              FindParam(content.parameters, fmt::format("probability_{}", TemplateName(kind)));
          // A negative chance is raised to 0, because a value below 0 is kept for chips made on a
          // condition. StepGenerators tries the entries in this order and stops at the first that
          // succeeds, so the order weighs too: of two kinds at 0.5 each, the second comes only a
          // quarter of the time.
          if (chance) generated_[index].emplace_back(kind, std::max(0.f, chance->Float));
        }
        // After every chance, the chips made on a condition: ingredients while the goal wants them.
        if (const LevelParameter* condition = FindParam(content.parameters, "condition_IngredientChip");
            condition && condition->Int() != 0) {
          generated_[index].emplace_back(ChipKind::Ingredient, -1.f);
        }
      }
      if (content.name == kSlotGeneratorExtended) {
        slot.generator = true;
        // This makes the entry even if no case can be read below, and StepGenerators goes by the
        // entry: such a slot uses GenerateExtended and leaves its plain chances aside.
        std::vector<GeneratorCase>& cases = cases_[index];
        for (const LevelParameter& p : content.parameters) {
          try {
            SlotContent drawn = SlotContent::FromXml(p.text);
            const LevelParameter* weight = FindParam(drawn.parameters, "_weight");
            cases.push_back({.content = std::move(drawn), .weight = std::max(0.f, weight ? weight->Float : 1.f)});
          } catch (const std::exception&) {
            // a case that is not a content draws nothing
          }
        }
      }
      if (content.name == kRiver) {
        const LevelParameter* direction = FindParam(content.parameters, "direction");
        const Side side = direction ? static_cast<Side>(direction->Int()) : Side::Null;
        if (IsStraight(side)) slot.river = side;
      }
      if (content.name == kWater) slot.water = true;
      if (content.name == kIngredientHolder) slot.holder = true;
      if (content.name == kTeleport) {
        // A teleport without a slot to send to does not stay.
        const LevelParameter* target = FindParam(content.parameters, "target");
        const int to = target ? SlotIndex(target->coordinate) : -1;
        if (to >= 0 && to != index) slot.teleport = to;
      }
      // The first known chip takes the slot, and later chip contents for it are passed over.
      if (content.type != SlotContent::Type::Chip || slots_[index].chip != 0) continue;
      const std::optional<ChipKind> kind = ChipKindByName(content.name);
      if (!kind) continue;  // a template this board does not know
      const LevelParameter* color = FindParam(content.parameters, "color");
      ItemColor real = ItemColor::Unknown;
      // The design's colour is an index into the mask, so 2 plays as colorMask_[2]. An index
      // outside the mask counts as no colour, and a coloured chip then draws one from the mask.
      if (color && color->Int() >= 0 && color->Int() < std::ssize(colorMask_)) real = colorMask_[color->Int()];
      if (IsColoredKind(*kind) && !IsPhysicalColor(real)) real = RandomMaskColor();
      const int id = AddChip(*kind, IsColoredKind(*kind) ? real : ItemColor::Uncolored, index);
      if (const LevelParameter* layer = FindParam(content.parameters, "layer"); layer && *kind == ChipKind::Dynamite) {
        // AddChip has already drawn a random layer for the dynamite; the design's own number takes
        // its place and is never below 1.
        chips_[id].layer = std::max(1, layer->Int());
      }
    }
  }
  SetUpObstacles();
  SetUpGravityExtensions();
  ComputeFalling();
  ApplyWaterLine();
  CalculateActiveSlots();
}

// Chips whose colour the design left open get one that makes no line of three with their neighbours, where it can.
void Board::BakeColors() {
  // Gives the index the design fixes for a coloured chip at this cell. Nothing comes back if there
  // is no such chip or if its colour is open, that is, absent or out of range.
  const auto designColor = [&](Int2 p) -> std::optional<int> {
    const SlotSettings* s = design_.FindSlot(p);
    const SlotContent* chip = s ? s->Chip() : nullptr;
    if (!chip || !ChipKindByName(chip->name) || !IsColoredKind(*ChipKindByName(chip->name))) return std::nullopt;
    const LevelParameter* color = FindParam(chip->parameters, "color");
    if (!color || color->Int() < 0 || color->Int() >= design_.colorCount) return std::nullopt;
    return color->Int();
  };
  std::vector<ItemColor> possible;
  // These are design indices dressed as ItemColor so that ColorGeneration can compare them. They
  // become real colours only when BuildField takes them through the mask.
  for (int i = 0; i < design_.colorCount; ++i) possible.push_back(static_cast<ItemColor>(i));
  std::vector<Int2> open;
  for (const SlotSettings& s : design_.slots) {
    const SlotContent* chip = s.Chip();
    if (!chip || !ChipKindByName(chip->name) || !IsColoredKind(*ChipKindByName(chip->name))) continue;
    if (!designColor(s.position)) open.push_back(s.position);
  }
  std::unordered_map<Int2, int> chosen;
  // Lists the neighbours whose colour is known by now, a chosen one before a fixed one. The answer
  // grows as cells are coloured, so it has to be asked again for every cell and pass.
  const auto nears = [&](Int2 p) {
    std::vector<std::pair<Side, ItemColor>> list;
    for (const Side side : kAllSides) {
      if (HasWall(p, side)) continue;
      const Int2 q = p + side;
      if (const auto it = chosen.find(q); it != chosen.end()) {
        list.emplace_back(side, static_cast<ItemColor>(it->second));
      } else if (const auto fixed = designColor(q)) {
        list.emplace_back(side, static_cast<ItemColor>(*fixed));
      }
    }
    return list;
  };
  std::unordered_map<Int2, std::vector<ItemColor>> candidates;
  // Nothing is chosen yet, so these candidates avoid only the colours that the design fixes next
  // to the cell.
  for (const Int2 p : open) candidates[p] = ColorGeneration(possible, nears(p), 0);
  // The cells are worked like a chequerboard: pass 0 colours the odd ones, such as (1, 2), pass 1
  // the even ones, such as (2, 2), and pass 2 goes over the odd ones again, now that their even
  // neighbours are known. Straight neighbours are of opposite parity, so no pass changes two that
  // touch. Where pass 2 finds no colour unlike all its neighbours, the earlier pick stays.
  for (int pass = 0; pass < 3; ++pass) {
    for (const Int2 p : open) {
      const bool isEven = (p.x + p.y) % 2 == 0;
      if (isEven != (pass == 1)) continue;
      const auto around = nears(p);
      const std::vector<ItemColor> from = pass == 2 ? ColorGeneration(possible, around, 3) : candidates[p];
      if (from.empty()) continue;
      const std::vector<ItemColor> pick = ColorGeneration(from, around, isEven ? 1 : 2);
      chosen[p] = static_cast<int>(pick.empty() ? random_.Pick(possible) : pick.front());
    }
  }
  // A cell gets here when the colours around it left it no candidate. It takes any colour, even
  // one that matches a neighbour, so that none stays open.
  for (const Int2 p : open) {
    if (!chosen.contains(p)) chosen[p] = static_cast<int>(random_.Pick(possible));
  }
  for (SlotSettings& s : design_.slots) {
    if (const auto it = chosen.find(s.position); it != chosen.end()) {
      for (SlotContent& c : s.content) {
        if (c.type == SlotContent::Type::Chip) c["color"].SetInt(it->second);
      }
    }
  }
}

// Works in two ways. Passes 1 and 2 settle on a single colour, and come back empty only when given
// no colours; any other pass returns all the colours unlike every straight neighbour, which may be
// none. Diagonal entries in nears are not looked at, nor is anything beyond the next cell.
std::vector<ItemColor> Board::ColorGeneration(const std::vector<ItemColor>& colors,
                                              const std::vector<std::pair<Side, ItemColor>>& nears, int pass) {
  const auto near = [&](Side side) -> std::optional<ItemColor> {
    for (const auto& [s, c] : nears) {
      if (s == side) return c;
    }
    return std::nullopt;
  };
  if (pass == 1 || pass == 2) {
    std::vector<ItemColor> allowed;
    for (const ItemColor c : colors) {
      bool isAllowed = true;
      for (const Side s : kStraightSides) {
        const auto here = near(s), there = near(MirrorSide(s));
        // A colour is refused when both opposite neighbours match it. With 2 on the left and 2 on
        // the right, another 2 would close a line of three; with 2 on the left and 1 on the right,
        // this pair refuses neither.
        if (here && there && IsMatchWith(*here, c) && IsMatchWith(*there, c)) isAllowed = false;
      }
      if (isAllowed) allowed.push_back(c);
    }
    if (colors.empty()) return {};
    // When every colour would close a line, one of them is still given, because the cell must have
    // a chip.
    return {allowed.empty() ? random_.Pick(colors) : random_.Pick(allowed)};
  }
  std::vector<ItemColor> result;
  for (const ItemColor c : colors) {
    const bool isNear = std::ranges::any_of(kStraightSides, [&](Side s) {
      const auto here = near(s);
      return here && IsMatchWith(*here, c);
    });
    if (!isNear) result.push_back(c);
  }
  return result;
}

// Fills in the targets of the directions already listed in each slot, so those must be set first.
// The target is the first slot met that way, skipping cells without one, or -1 at a wall or the
// field's edge: with slots at rows 5 and 2 and none between, the one at 5 falls to the one at 2.
// It spans the whole field, not just the window, and must be run again if walls or directions
// change.
void Board::ComputeFalling() {
  const Area area = design_.FullArea();
  for (Slot& slot : slots_) {
    for (auto& [direction, target] : slot.falling) {
      target = -1;
      for (Int2 p = slot.position; area.Includes(p);) {
        if (HasWall(p, direction)) break;
        p = p + direction;
        if (const int index = SlotIndex(p); index >= 0) {
          target = index;
          break;
        }
      }
    }
  }
}

void Board::CalculateActiveSlots() {
  for (Slot& slot : slots_) slot.active = activeArea_.Includes(slot.position);
}

int Board::SlotIndex(Int2 position) const {
  const auto it = slotIndex_.find(position);
  return it == slotIndex_.end() ? -1 : it->second;
}

const Slot* Board::SlotAt(Int2 position) const {
  const int index = SlotIndex(position);
  return index < 0 ? nullptr : &slots_[index];
}

bool Board::HasWall(Int2 cell, Side side) const { return walls_.contains(WallKey(cell, side)); }

// Returns -1 for a bad index, a wall in the way or a cell without a slot, so callers can pass the
// answer straight on to ChipIn.
int Board::Neighbour(int slotIndex, Side side) const {
  if (slotIndex < 0) return -1;
  const Int2 p = slots_[slotIndex].position;
  if (IsStraight(side)) return HasWall(p, side) ? -1 : SlotIndex(p + side);
  // A diagonal step goes round one corner or the other, and a wall on both ways cuts it.
  const Side h = ToInt2(side).x > 0 ? Side::Right : Side::Left;
  const Side v = ToInt2(side).y > 0 ? Side::Top : Side::Bottom;
  // From (2, 2) to (3, 3) one way leads through (3, 2) and the other through (2, 3). Both steps of
  // a way must be open, but one open way is enough.
  const bool viaH = !HasWall(p, h) && !HasWall(p + h, v);
  const bool viaV = !HasWall(p, v) && !HasWall(p + v, h);
  return viaH || viaV ? SlotIndex(p + side) : -1;
}

// Accepts -1 and answers null, which lets SlotIndex and Neighbour be chained into it unchecked.
// The pointer leads into chips_ and must not be used once that chip is removed.
Chip* Board::ChipIn(int slotIndex) {
  if (slotIndex < 0 || slots_[slotIndex].chip == 0) return nullptr;
  const auto it = chips_.find(slots_[slotIndex].chip);
  return it == chips_.end() ? nullptr : &it->second;
}

// The lookup changes nothing, so casting const away here only spares a second copy of it.
const Chip* Board::ChipIn(int slotIndex) const { return const_cast<Board*>(this)->ChipIn(slotIndex); }

const Chip* Board::FindChip(int id) const {
  const auto it = chips_.find(id);
  return it == chips_.end() ? nullptr : &it->second;
}

const Chip* Board::ChipAt(Int2 position) const { return ChipIn(SlotIndex(position)); }

// A block hides the chip under it: a Lock answers with its own colour, and any other block with
// Unknown, even over a coloured chip.
ItemColor Board::SlotColor(int slotIndex) const {
  if (slotIndex >= 0 && slots_[slotIndex].HasBlock()) {
    return slots_[slotIndex].block.kind == BlockKind::Lock ? slots_[slotIndex].block.color : ItemColor::Unknown;
  }
  const Chip* chip = ChipIn(slotIndex);
  return chip && IsColoredKind(chip->kind) ? chip->color : ItemColor::Unknown;
}

ItemColor Board::RandomMaskColor() { return random_.Pick(colorMask_); }

// A coloured kind given no physical colour draws one from the mask, and an uncoloured kind drops
// whatever colour it was given. The slot index must be valid. If the slot is taken, the old chip
// is put out of it but not removed; ReplaceChip is the way to do both.
int Board::AddChip(ChipKind kind, ItemColor color, int slotIndex, Vec2 offset) {
  Chip chip{.id = nextChipId_++, .kind = kind, .color = IsColoredKind(kind) ? color : ItemColor::Uncolored};
  // A pearl matches every colour, wherever it comes from.
  if (kind == ChipKind::Pearl) {
    chip.color = ItemColor::Universal;
  } else if (IsColoredKind(kind) && !IsPhysicalColor(chip.color)) {
    chip.color = RandomMaskColor();
  }
  if (kind == ChipKind::Dynamite) chip.layer = random_.Range(kDynamiteLow, kDynamiteHigh + 1);
  const Chip* old = ChipIn(slotIndex);
  // The place has to be set before SetChip, which works out the chip's offset from its slot's
  // centre from it.
  chip.world = old ? old->world : SlotCenter(slots_[slotIndex].position) + offset;
  const int id = chip.id;
  chips_.emplace(id, chip);
  SetChip(slotIndex, id);
  Raise({.type = BoardEvent::Type::ChipAdded, .chip = id, .at = chips_[id].world});
  return id;
}

// Puts a new chip where the old one stands, with no destruction stage in between, though the old
// chip still counts for the goals. The newcomer has a new id, so a caller holding the old one must
// go on with the returned id.
int Board::ReplaceChip(int slotIndex, ChipKind kind, ItemColor color) {
  if (Chip* old = ChipIn(slotIndex)) {
    if (color == ItemColor::Unknown && IsPhysicalColor(old->color)) color = old->color;
    OnPrepareToDestroy(*old);
    // Id and place are copied first, because RemoveChip erases the chip that old points to.
    const int oldId = old->id;
    const Vec2 at = old->world;
    DetachChip(oldId);
    RemoveChip(oldId);
    const int id = AddChip(kind, color, slotIndex);
    // The old chip has left its slot by now, so AddChip put the new one at the centre. World and
    // local are moved together, as falling works on local; a chip replaced halfway between slots
    // then goes on from the same point.
    chips_[id].world = at;
    chips_[id].local = at - SlotCenter(slots_[slotIndex].position);
    return id;
  }
  return AddChip(kind, color, slotIndex);
}

// Links a chip and a slot at both ends. A chip that was there is left with slot -1, and StepChip
// removes it once it is idle in play. The moved chip clears its former slot only if that slot
// still names it, or it would wipe out a chip that has moved in since. World does not change: a
// chip at height 5.5 given a slot centred at 4.5 gets a local y of 1, which the fall brings down
// to 0.
void Board::SetChip(int slotIndex, int chipId) {
  Slot& slot = slots_[slotIndex];
  if (slot.chip != 0 && slot.chip != chipId) {
    if (const auto it = chips_.find(slot.chip); it != chips_.end()) it->second.slot = -1;
  }
  Chip& chip = chips_.at(chipId);
  if (chip.slot >= 0 && chip.slot != slotIndex && slots_[chip.slot].chip == chipId) slots_[chip.slot].chip = 0;
  slot.chip = chipId;
  chip.slot = slotIndex;
  chip.local = chip.world - SlotCenter(slot.position);  // it keeps its place, and moves there by itself
}

void Board::DetachChip(int chipId) {
  const auto it = chips_.find(chipId);
  if (it == chips_.end() || it->second.slot < 0) return;
  if (slots_[it->second.slot].chip == chipId) slots_[it->second.slot].chip = 0;
  it->second.slot = -1;
}

// Detaches first so that no slot keeps the id of an erased chip. A second call for the same id
// raises no event.
void Board::RemoveChip(int chipId) {
  DetachChip(chipId);
  if (chips_.erase(chipId) > 0) Raise({.type = BoardEvent::Type::ChipRemoved, .chip = chipId});
}

// ---- Hits and destruction

int Board::Hit(int slotIndex, const HitContext& context) {
  if (!IsActiveSlot(slotIndex)) return 0;
  // The hit stops at the block, and the chip under it is not touched by this one.
  if (slots_[slotIndex].HasBlock()) return CleanDirt(slotIndex, context) + HitBlock(slotIndex, context);
  const int modifiers = HitModifiers(slotIndex, context);
  Chip* chip = ChipIn(slotIndex);
  if (!chip) return modifiers;
  if (chip->birthDate >= matchDate_) return modifiers;  // made by this very step
  if (chip->destroying) return modifiers;
  if (chip->kind == ChipKind::Ingredient && !slots_[slotIndex].holder) return modifiers;  // it leaves only there
  // Both must be set before StartDestroying, which calls OnPrepareToDestroy at once; that is where
  // they decide whether neighbours are hit as well.
  chip->lastHit = context.reason;
  chip->wasHit = true;
  StartDestroying(*chip);
  return modifiers + DestroyReward(chip->kind);
}

int Board::HitAndScore(int slotIndex, const HitContext& context) {
  if (slotIndex < 0) return 0;
  const Vec2 at = SlotCenter(slots_[slotIndex].position);
  const int score = Hit(slotIndex, context);
  // A chip that has just begun to go still holds its slot, so its colour can be read after the
  // hit. The call only raises an event for display; the running score moves in AddScorePoint.
  if (score > 0) ShowScore(at, score, SlotColor(slotIndex));
  return score;
}

void Board::ShowScore(Vec2 at, int score, ItemColor color, float scale) {
  if (score > 0) Raise({.type = BoardEvent::Type::Score, .at = at, .color = color, .value = score, .scale = scale});
}

// The flag goes up before anything else, because OnPrepareToDestroy may hit neighbours, and a hit
// that comes back to this chip must find it already going. Without that it would start twice and
// take two locks.
void Board::StartDestroying(Chip& chip) {
  chip.destroying = true;
  chip.flashing = false;
  chip.destroyAge = 0;
  Raise({.type = BoardEvent::Type::ChipDestroying, .chip = chip.id, .at = chip.world, .color = chip.color});
  OnPrepareToDestroy(chip);
  // One lock for each chip that starts to go. Exactly one later step has to give it back,
  // whichever way the chip ends.
  Lock();
  // The task keeps the id and not the reference, since the chip may be gone by the time it runs.
  const int id = chip.id;
  After(0.05f, [this, id] { Destroying(id); });
}

void Board::OnPrepareToDestroy(const Chip& content) {
  // The goals count every chip that comes through here, including those swapped out by
  // ReplaceChip. What follows is only for chips hit in a match.
  CountForGoals(TemplateName(content.kind), content.color, IsColoredKind(content.kind));
  // A stone breaks when a chip beside it goes in a match, and not by a blast; so do ice and sandwiches.
  if (content.lastHit != HitReason::Matching || !content.wasHit || content.slot < 0) return;
  HitBesideMatch(content);
  // A stone does not pass the break on to the stones beside it.
  if (IsStoneKind(content.kind)) return;
  const Int2 p = slots_[content.slot].position;
  for (const Side side : kStraightSides) {
    // Across a wall this gives -1, so a stone behind one is spared.
    const int near = Neighbour(content.slot, side);
    Chip* stone = ChipIn(near);
    if (stone && IsStoneKind(stone->kind) && !stone->destroying && stone->id != content.id &&
        !slots_[near].HasBlock() && slots_[near].position.FourSideDistanceTo(p) <= 1) {
      HitAndScore(near, {});
    }
  }
}

void Board::AddScorePoint(int count) {
  score_ += count;
  Raise({.type = BoardEvent::Type::ScoreChanged, .value = score_});
  const int stars = GetStarCount();
  // Going from no star to two raises StarReached with 1 and then with 2.
  if (stars != starCount_) {
    // One score event can pass two stars: each is announced.
    for (int s = starCount_ + 1; s <= stars; ++s) Raise({.type = BoardEvent::Type::StarReached, .value = s});
    starCount_ = stars;
  }
}

const ScoreBonus* Board::FindScoreBonus(std::string_view name) const {
  const auto bonus = std::ranges::find(scoreBonus_, name, &ScoreBonus::name);
  return bonus == scoreBonus_.end() ? nullptr : &*bonus;
}

void Board::PlayFeedback(std::string_view name) {
  const ScoreBonus* bonus = FindScoreBonus(name);
  if (!bonus) return;
  AddScorePoint(bonus->score);
  Raise({.type = BoardEvent::Type::Feedback, .value = bonus->score, .name = bonus->name});
}

// The thresholds are tried from the highest down, and reaching one is enough: with 100, 200 and
// 300, a score of 200 gives 2 stars and 199 gives 1.
int Board::StarsFor(const LevelDesign& design, int score) {
  return score >= design.thirdStarScore    ? 3
         : score >= design.secondStarScore ? 2
         : score >= design.firstStarScore  ? 1
                                           : 0;
}

int Board::GetStarCount() const { return StarsFor(design_, score_); }

// The second stage, 0.05 s after the hit: the chip does what its kind does, and its removal is
// booked for when its clip is over. If the chip has gone meanwhile, only the lock is left to give
// back.
void Board::Destroying(int chipId) {
  const auto it = chips_.find(chipId);
  if (it == chips_.end()) return Unlock();
  // A copy, so that it stays good whatever the bomb effects below do to the chips.
  const Chip chip = it->second;
  float clip = kDestroyingSeconds;
  switch (chip.kind) {
    case ChipKind::Simple:
    case ChipKind::LifeBuoy:
    case ChipKind::Dynamite: AddScorePoint(1); break;
    case ChipKind::Ingredient: ingredientDestroyDate_ = matchDate_; break;
    case ChipKind::Stone:
    case ChipKind::Pearl: break;
    case ChipKind::Lava: lavaCrushed_ = true; break;
    case ChipKind::SquareBomb: SquareBombDestroying(chip, true); break;
    case ChipKind::GrayBomb:
      SquareBombDestroying(chip, false);
      // The removal, and with it the lock, waits for the later blast as well.
      clip += kGrayBombDelay;
      break;
    case ChipKind::LineBombH:
    case ChipKind::LineBombV:
    case ChipKind::CrossBomb:
    case ChipKind::CrossGrayBomb: {
      const int slot = chip.slot;
      if (slot < 0) break;
      Raise({.type = BoardEvent::Type::Beam,
             .at = SlotCenter(slots_[slot].position),
             .color = chip.color,
             .value = chip.kind == ChipKind::LineBombH   ? 0b0101
                      : chip.kind == ChipKind::LineBombV ? 0b1010
                                                         : 0b1111});
      // The context's group is the bomb's own slot and every slot its wave reaches.
      std::vector<int> group{slot};
      // The bomb's own slot is already first in the group and is skipped here, so it stands there
      // once.
      for (const int index : LineGroup(slots_[slot].position, LineSides(chip.kind), 0, 1)) {
        if (index != slot) group.push_back(index);
      }
      // Shared, because the wave goes on after this call has returned and still needs its context.
      auto context = std::make_shared<HitContext>(SlotsContext(std::move(group), HitReason::BombExplosion));
      LineWave(slots_[slot].position, LineSides(chip.kind), 0, 1, std::make_shared<std::vector<int>>(), context,
               chip.id);
      // Leaving here skips the removal booked below; with both, the lock would be given back
      // twice.
      return;  // the wave finishes the bomb when it ends
    }
    case ChipKind::ColorBomb:
    case ChipKind::NodeBomb:
    case ChipKind::NodeGrayBomb:
      if (chip.slot >= 0) ColorBombMixing(slots_[chip.slot].position, chip.world, chip.color, nullptr, -1);
      break;
    case ChipKind::Rocket: RocketDestroying(chip); return;  // it is in the air now
  }
  After(clip, [this, chipId] { FinishDestroying(chipId); });
}

// The lock is released before the chip is looked for, so a chip removed early does not leave the
// board locked. For the same reason this must run once, and no more, for each destruction begun.
void Board::FinishDestroying(int chipId) {
  Unlock();
  if (!chips_.contains(chipId)) return;
  RemoveChip(chipId);
}

// Adds a push away from the centre, which StepChip then plays out with a spring back. The vector
// is not normalised, so the push is 0 at the very centre, grows, and fades to 0 at the radius.
// With radius 4 and force and multiplier 1, a chip at distance 2 has k = 0.5 and gets 2 * 0.25 =
// 0.5, while one at distance 1 gets 0.5625. Pushes from several blasts add up.
void Board::Explode(Vec2 center, float radius, float force) {
  for (auto& [id, chip] : chips_) {
    // A block holds its chip still, and a chip beyond the window is out of play.
    if (chip.slot < 0 || !slots_[chip.slot].active || slots_[chip.slot].HasBlock()) continue;
    const Vec2 v = chip.world - center;
    const float distance = engine::Length(v);
    // The test on the radius also keeps the division below from dividing by zero.
    if (distance > radius || radius <= 0) continue;
    const float k = (radius - distance) / radius;
    chip.impuls += v * force * options_.tuning.explosion_multiplier * k * k;
  }
}

// Keeps the moment a task is due, not the delay: 0.5 s asked for at time 2 is due at 2.5. Tasks
// are stored in the order they were booked, which need not be the order they fall due.
void Board::After(float seconds, std::function<void()> task) { tasks_.emplace_back(time_ + seconds, std::move(task)); }

}  // namespace match3
