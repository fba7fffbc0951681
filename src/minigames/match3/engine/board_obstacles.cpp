// The board's obstacles: blocks over or in place of a chip (ice, sandwiches, locks, the undead blocker, shells),
// modifiers under it (dirt, glass, gummy bears), and the reactions of a move (ice and lava creep, dynamite counts
// down).
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr int kMaxLayers = 3;  // of dirt, glass and sandwiches
constexpr int kMaxLockLayer = 99;
constexpr int kBearReward = 10;
constexpr int kDynamiteRadius = 10;
constexpr float kDynamiteForce = 60;

// Takes the layer from the level, or the fallback if it names none, and forces it into 1..most.
// With most at 3, a 7 becomes 3 and a 0 becomes 1, so an obstacle never starts with no layer.
int LayerOf(const SlotContent& content, int fallback, int most) {
  const LevelParameter* layer = FindParam(content.parameters, "layer");
  return std::clamp(layer ? layer->Int() : fallback, 1, most);
}

}  // namespace

// The goals know obstacles by these names: CountForGoals and TargetsIn compare them with the
// goal's target.
std::string_view BlockName(BlockKind kind) {
  switch (kind) {
    case BlockKind::Ice: return kIce;
    case BlockKind::Sandwich: return kSandwich;
    case BlockKind::Lock: return kLockBlock;
    case BlockKind::Undead: return kUndeadBlocker;
    case BlockKind::Shell: return kShell;
    case BlockKind::None: break;
  }
  return "";
}

// Turns the design into slot state: first what stands in single slots, then the big pieces, and
// last the removal of chips that have no room. A slot holds one block, so a later one replaces an
// earlier one, while dirt, glass and bears have fields of their own and can lie under it.
void Board::SetUpObstacles() {
  for (const SlotSettings& settings : design_.slots) {
    const int index = SlotIndex(settings.position);
    Slot& slot = slots_[index];
    for (const SlotContent& content : settings.content) {
      if (content.name == kIce) slot.block = {.kind = BlockKind::Ice};
      if (content.name == kSandwich)
        slot.block = {.kind = BlockKind::Sandwich, .layer = LayerOf(content, 3, kMaxLayers)};
      if (content.name == kUndeadBlocker) slot.block = {.kind = BlockKind::Undead};
      if (content.name == kLockBlock) {
        const LevelParameter* color = FindParam(content.parameters, "color");
        ItemColor real = RandomMaskColor();
        // The level gives an index into this attempt's colour mask, not a colour. A missing index
        // or one outside the mask keeps the random colour drawn above.
        if (color && color->Int() >= 0 && color->Int() < std::ssize(colorMask_)) real = colorMask_[color->Int()];
        slot.block = {.kind = BlockKind::Lock, .layer = LayerOf(content, 1, kMaxLockLayer), .color = real};
        // A lock switches off the slot's gravity; the end of StartBlockDestroying switches it on
        // again.
        slot.gravity = false;
      }
      if (content.name == kDirt) slot.dirt = LayerOf(content, 1, kMaxLayers);
      // The pictures go by layer: a level file's layer beyond them is clamped.
      if (content.name == kGlass) slot.glass = LayerOf(content, 1, kMaxLayers);
    }
  }
  for (const BigObjectSettings& big : design_.bigObjects) {
    const bool isShell = big.content.name == kShell;
    const bool isBear = big.content.name == kGummyBear;
    if (!isShell && !isBear) continue;
    BigPiece piece{.position = big.position, .size = isShell ? Int2{2, 2} : Int2{2, 3}};
    // Only bears take a size from the level, at least 1 by 1; without it they are 2 by 3. Shells
    // are 2 by 2 in any case.
    if (const LevelParameter* size = FindParam(big.content.parameters, "size"); size && isBear) {
      piece.size = {std::max(1, size->coordinate.x), std::max(1, size->coordinate.y)};
    }
    // The id is the piece's index, read before it is appended. The slots keep it, so entries must
    // not be erased or reordered later: a freed bear is marked gone and stays in the list.
    const int id = static_cast<int>(isShell ? shells_.size() : bears_.size());
    (isShell ? shells_ : bears_).push_back(piece);
    for (int x = 0; x < piece.size.x; ++x) {
      for (int y = 0; y < piece.size.y; ++y) {
        const int index = SlotIndex(big.position + Int2{x, y});
        if (index < 0) continue;
        if (isShell) {
          slots_[index].block = {.kind = BlockKind::Shell, .shell = id};
        } else {
          slots_[index].bear = id;
        }
      }
    }
  }
  // Blocks that hold no chip take the place of the one the design put there.
  for (Slot& slot : slots_) {
    // Has to come after both loops, when it is settled which slots are covered by a block.
    if (!slot.HoldsNoChip() || slot.chip == 0) continue;
    const int id = slot.chip;
    RemoveChip(id);
  }
}

// One dirty cell anywhere under the piece holds the bear. Cells outside the board do not count,
// and neither does glass.
bool Board::IsBearFree(int bear) const {
  const BigPiece& piece = bears_[bear];
  for (int x = 0; x < piece.size.x; ++x) {
    for (int y = 0; y < piece.size.y; ++y) {
      const int index = SlotIndex(piece.position + Int2{x, y});
      if (index >= 0 && slots_[index].dirt > 0) return false;
    }
  }
  return true;
}

// Takes one hit and returns the points for it. The caller must expect 0 both for blocks that
// ignore the hit and for those that react without a reward.
int Board::HitBlock(int slotIndex, const HitContext& context) {
  Slot& slot = slots_[slotIndex];
  Block& block = slot.block;
  // A block born at the current date cannot be hit until matchDate_ moves on: ice spread at date 5
  // withstands everything until date 6. Without this the event that follows its birth could break
  // it at once.
  if (block.destroying || block.birthDate >= matchDate_) return 0;
  const Vec2 at = SlotCenter(slot.position);
  switch (block.kind) {
    case BlockKind::Ice: StartBlockDestroying(slotIndex); return 1;
    case BlockKind::Sandwich:
      // A sandwich of three layers pays 1, 1 and then 3, five points in all.
      if (--block.layer >= 1) {
        Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "LayerDown"});
        return 1;
      }
      StartBlockDestroying(slotIndex);
      return 3;
    case BlockKind::Lock: {
      block.pressed = false;  // a hit lets go of it first
      // The chain that held the lock owes it one hit for each plain chip in it.
      int hits = block.damage == 0 ? 1 : std::max(0, block.damage);
      block.damage = 0;
      int sum = 0;
      // Hits beyond the last layer are lost. With 2 layers and a damage of 3 the first hit takes a
      // layer, the second starts the destruction and the loop stops, returning 2. A damage of 0
      // means a hit from outside a chain and counts as one.
      for (; hits > 0 && !block.destroying; --hits) {
        if (--block.layer >= 1) {
          AddScorePoint(1);
          Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "LayerDown"});
        } else {
          StartBlockDestroying(slotIndex);
        }
        sum += 1;
      }
      return sum;
    }
    case BlockKind::Shell:
      Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "Hit"});
      // A shell has no layers and is not worn down: each hit turns one plain chip elsewhere into a
      // pearl.
      MakePearl();
      return 0;
    case BlockKind::Undead:
    case BlockKind::None: return 0;
  }
  (void)context;
  return 0;
}

// The goals are counted at the start, and the block stays in its slot, marked as destroying, until
// the delay is over. The lock held meanwhile keeps Matching from moving on, and the mark makes
// HitBlock ignore further hits, so nothing is counted twice.
void Board::StartBlockDestroying(int slotIndex) {
  Block& block = slots_[slotIndex].block;
  block.destroying = true;
  block.destroyAge = 0;
  const std::string_view name = BlockName(block.kind);
  CountForGoals(name, block.color, block.kind == BlockKind::Lock);
  // Read and cleared by SpreadIce: breaking ice stops it from creeping in the next ice reaction.
  if (block.kind == BlockKind::Ice) iceCrushed_ = true;
  Raise({.type = BoardEvent::Type::Obstacle,
         .at = SlotCenter(slots_[slotIndex].position),
         .value = slotIndex,
         .name = "Destroying"});
  Lock();
  After(kDestroyingSeconds, [this, slotIndex] {
    Unlock();
    Slot& slot = slots_[slotIndex];
    // The kind must be read before the block is reset in the next line, or the slot of a lock
    // would stay without gravity.
    if (slot.block.kind == BlockKind::Lock) slot.gravity = true;
    slot.block = {};
  });
}

// Handles what lies under the chip and returns the points. The bear comes before the dirt because
// IsBearFree has to see the dirt as it was before this hit.
int Board::HitModifiers(int slotIndex, const HitContext& context) {
  Slot& slot = slots_[slotIndex];
  const Vec2 at = SlotCenter(slot.position);
  int sum = 0;
  // A bear is freed by the first hit after the last of its dirt is gone, not by the hit that cleans it.
  if (slot.bear >= 0 && !bears_[slot.bear].destroying && IsBearFree(slot.bear)) {
    BigPiece& bear = bears_[slot.bear];
    bear.destroying = true;
    // The middle of the whole piece, measured from its first cell: a bear of 2 by 3 gives (1, 2)
    // times half the slot spacing, that is half a slot across and one slot up.
    const Vec2 middle = SlotCenter(bear.position) + Vec2(bear.size.x - 1, bear.size.y - 1) * (kSlotOffset / 2);
    Raise({.type = BoardEvent::Type::Obstacle, .at = middle, .value = slotIndex, .name = "BearFree"});
    // Copied first, because the loop below also clears slot.bear of the very slot that was hit.
    // Clearing every cell at once makes sure that the bear is freed and paid only once.
    const int id = slot.bear;
    for (Slot& s : slots_) {
      if (s.bear == id) s.bear = -1;
    }
    Lock();
    After(kDestroyingSeconds * 2, [this, id] {
      Unlock();
      bears_[id].gone = true;
    });
    sum += kBearReward;
  }
  sum += CleanDirt(slotIndex, context);
  if (slot.glass > 0) {
    // Glass loses a layer with each hit, whatever the reason for it. Only the last layer counts
    // for the goals and pays: two layers give 0 and then 3.
    if (--slot.glass >= 1) {
      Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "LayerDown"});
    } else {
      CountForGoals(kGlass, ItemColor::Unknown, false);
      Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "Destroying"});
      sum += 3;
    }
  }
  return sum;
}

int Board::CleanDirt(int slotIndex, const HitContext& context) {
  Slot& slot = slots_[slotIndex];
  // Dirt is cleaned only by a match, and only where the match touches clean ground or shallower dirt.
  if (slot.dirt <= 0 || context.reason != HitReason::Matching ||
      std::ranges::find(context.group, slotIndex) == context.group.end()) {
    return 0;
  }
  if (!context.dirt) {
    // The depths of the whole group are noted at the first dirty cell hit and shared through the
    // context. The later cells are judged by the ground as it was then, not by what earlier hits
    // have already cleaned.
    context.dirt = std::make_shared<std::vector<int>>();
    // Every member gets an entry, even one without a slot, so that a position in the group is also
    // the position in this list.
    for (const int index : context.group) context.dirt->push_back(index >= 0 ? slots_[index].dirt : 0);
  }
  const auto own = std::ranges::find(context.group, slotIndex) - context.group.begin();
  const int layer = (*context.dirt)[own];
  // Somewhere the group must touch less dirt than lies here. Depths of 1, 2 and 2 clean the two
  // deeper cells down to 1 and leave the first; three cells of depth 2 clean nothing.
  if (std::ranges::none_of(*context.dirt, [&](int other) { return other < layer; })) return 0;
  const Vec2 at = SlotCenter(slot.position);
  if (--slot.dirt >= 1) {
    Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "LayerDown"});
    return 0;
  }
  CountForGoals(kDirt, ItemColor::Unknown, false);
  Raise({.type = BoardEvent::Type::Obstacle, .at = at, .value = slotIndex, .name = "Destroying"});
  return 3;
}

// Passes the destruction of one chip on to the obstacles next to it. Locks and undead blockers are
// left alone here, and shells are handled apart because they cover several slots.
void Board::HitBesideMatch(const Chip& content) {
  if (content.slot < 0) return;
  const Int2 p = slots_[content.slot].position;
  for (const Side side : kStraightSides) {
    const int near = Neighbour(content.slot, side);
    if (near < 0 || slots_[near].position.FourSideDistanceTo(p) > 1) continue;
    const Block& block = slots_[near].block;
    if (block.destroying) continue;
    // Ice does not react to stone kinds, while a sandwich reacts to whatever is destroyed beside
    // it.
    if ((block.kind == BlockKind::Ice && !IsStoneKind(content.kind)) || block.kind == BlockKind::Sandwich) {
      HitAndScore(near, {});
    }
  }
  // A shell is hit once by each chip that a match destroys beside it.
  for (int s = 0; s < std::ssize(shells_); ++s) {
    const BigPiece& shell = shells_[s];
    // Asked once per shell and not per cell, so a chip that touches two cells of the same shell
    // still hits it once. The hit goes to the cell at the shell's own position.
    const bool isBeside = std::ranges::any_of(kStraightSides, [&](Side side) {
      const int near = Neighbour(content.slot, side);
      return near >= 0 && slots_[near].block.kind == BlockKind::Shell && slots_[near].block.shell == s;
    });
    if (!isBeside) continue;
    const int at = SlotIndex(shell.position);
    if (at >= 0) HitAndScore(at, {});
  }
}

// Picks among plain chips in the window that have no block on them and are not vanishing. With
// none of them the hit on the shell has no effect.
void Board::MakePearl() {
  std::vector<int> plain;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* chip = ChipIn(i);
    if (slots_[i].active && !slots_[i].HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying) {
      plain.push_back(i);
    }
  }
  if (plain.empty()) return;
  const int slot = random_.Pick(plain);
  const int id = ReplaceChip(slot, ChipKind::Pearl, ItemColor::Universal);
  chips_[id].birthDate = matchDate_;
}

// Dirt and glass count once per slot, however many layers they have. Blocks and chips already
// being destroyed no longer count, in step with CountForGoals, which StartBlockDestroying calls at
// the start.
int Board::TargetsIn(int slotIndex, std::string_view name) const {
  if (slotIndex < 0) return 0;
  const Slot& slot = slots_[slotIndex];
  int count = 0;
  if (const Chip* chip = ChipIn(slotIndex); chip && !chip->destroying && TemplateName(chip->kind) == name) ++count;
  if (slot.HasBlock() && !slot.block.destroying && BlockName(slot.block.kind) == name) ++count;
  if (slot.dirt > 0 && name == kDirt) ++count;
  if (slot.glass > 0 && name == kGlass) ++count;
  return count;
}

int Board::CountTargets(std::string_view name) const {
  int count = 0;
  // Goes over all slots and not only the active ones, so targets outside the deep window still
  // hold the goal open.
  for (int i = 0; i < std::ssize(slots_); ++i) count += TargetsIn(i, name);
  // A shell stands in several slots but is one piece.
  if (name == kShell) count = static_cast<int>(shells_.size());
  return count;
}

// Reports one removed piece, not one layer, to every goal that asks for it. Colour goals listen
// only if isColored is set, which for blocks means locks, and their counts stop at 0.
void Board::CountForGoals(std::string_view name, ItemColor color, bool isColored) {
  for (Goal& goal : goals_) {
    if (goal.kind == GoalKind::ColorCollection && isColored) {
      for (auto& [wanted, count] : goal.colorTarget) {
        if (wanted == color && count >= 1) --count;
      }
    } else if (goal.kind == GoalKind::Collection) {
      // A goal to destroy all targets may run below 0 here; its end is decided by CountTargets,
      // not by this number.
      if ((goal.toDestroyAllTargets || goal.count >= 1) && goal.targetName == name) --goal.count;
    } else if (goal.kind == GoalKind::Ingredients && name == goal.targetName) {
      --goal.count;  // every ingredient that leaves counts, even past the goal
    } else if (goal.kind == GoalKind::Flood && name == goal.targetName && !IsGoalComplete(goal)) {
      ++goal.count;
      ApplyWaterLine();
      Raise({.type = BoardEvent::Type::Flooded, .value = goal.count});
    }
  }
}

// ---- The reactions of a move

bool Board::React(ReactionKind kind) {
  switch (kind) {
    case ReactionKind::Lava: return SpreadLava();
    case ReactionKind::Ice: return SpreadIce();
    case ReactionKind::Dynamite: return CountDynamite();
    case ReactionKind::Water: return DrownChips();
    case ReactionKind::River: return MoveRivers();
    case ReactionKind::Buoys: return RestockBuoys();
    case ReactionKind::Chips: return ProvideChips();
  }
  return false;
}

bool Board::SpreadIce() {
  // Ice broken since the last ice reaction pays for this one: the flag is used up and nothing
  // spreads. The next reaction spreads again unless more ice is broken.
  if (std::exchange(iceCrushed_, false)) return false;
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (!slots_[i].active || slots_[i].block.kind != BlockKind::Ice || slots_[i].block.destroying) continue;
    for (const Side side : kStraightSides) {
      const int near = Neighbour(i, side);
      if (IsActiveSlot(near) && !slots_[near].HasBlock() && ChipIn(near) &&
          std::ranges::find(candidates, near) == candidates.end()) {
        candidates.push_back(near);
      }
    }
  }
  if (candidates.empty()) return false;
  const int slot = random_.Pick(candidates);
  // Stamped with the current date, so that HitBlock spares the new ice until the date moves on.
  slots_[slot].block = {.kind = BlockKind::Ice, .birthDate = matchDate_};
  Raise({.type = BoardEvent::Type::Obstacle, .at = SlotCenter(slots_[slot].position), .value = slot, .name = "Spread"});
  return true;
}

// Lava is a chip and not a block, so it spreads by replacing a neighbour. Other lava, ingredients,
// chips under a block and chips already vanishing are spared, and lavaCrushed_ skips one reaction
// as iceCrushed_ does for ice.
bool Board::SpreadLava() {
  if (std::exchange(lavaCrushed_, false)) return false;
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* lava = ChipIn(i);
    if (!slots_[i].active || !lava || lava->kind != ChipKind::Lava || lava->destroying) continue;
    for (const Side side : kStraightSides) {
      const int near = Neighbour(i, side);
      const Chip* chip = ChipIn(near);
      if (IsActiveSlot(near) && !slots_[near].HasBlock() && chip && !chip->destroying && chip->kind != ChipKind::Lava &&
          chip->kind != ChipKind::Ingredient && std::ranges::find(candidates, near) == candidates.end()) {
        candidates.push_back(near);
      }
    }
  }
  if (candidates.empty()) return false;
  const int slot = random_.Pick(candidates);
  // The chip it eats counts for the goals, as a destroyed one does.
  const int id = ReplaceChip(slot, ChipKind::Lava, ItemColor::Uncolored);
  chips_[id].birthDate = matchDate_;
  Raise({.type = BoardEvent::Type::Obstacle, .at = SlotCenter(slots_[slot].position), .value = slot, .name = "Spread"});
  return true;
}

bool Board::CountDynamite() {
  std::vector<int> exploding;
  bool any = false;
  for (auto& [id, chip] : chips_) {
    if (chip.kind != ChipKind::Dynamite || chip.slot < 0 || !slots_[chip.slot].active || chip.destroying) continue;
    any = true;
    // A charge with layer 3 goes off at the third count. Only dynamite in active slots counts
    // down. The ids are gathered first, because RemoveChip must not change chips_ while this loop
    // walks over it.
    if (--chip.layer < 1) exploding.push_back(id);
  }
  // Mere ticking reports no change, so the reactions go on without a fall.
  if (!any || exploding.empty()) return false;
  dynamiteExploded_ = true;
  for (const int id : exploding) {
    const Chip& chip = chips_[id];
    // The blast and its event read the chip's position and colour, so both must come before
    // RemoveChip, after which the reference is no longer valid.
    Explode(chip.world, kDynamiteRadius, kDynamiteForce);
    Raise({.type = BoardEvent::Type::Explosion, .chip = id, .at = chip.world, .color = chip.color, .value = 2});
    RemoveChip(id);
  }
  return true;
}

// Moves the rivers on and advances the ages of vanishing pieces. It ends nothing itself: the tasks
// set with After remove the block or mark the bear as gone.
void Board::StepObstacles(float dt) {
  StepRivers(dt);
  for (Slot& slot : slots_) {
    if (slot.block.destroying) slot.block.destroyAge += dt;
  }
  for (BigPiece& bear : bears_) {
    if (bear.destroying) bear.destroyAge += dt;
  }
}

}  // namespace match3
