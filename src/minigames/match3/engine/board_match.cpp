// The swap rule: finding matches and moves, the player's swap, executing matches and where their bombs appear.
#include <algorithm>

#include "minigames/match3/core/easing_functions.hpp"
#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

void AddOnce(std::vector<int>& list, int id) {
  if (std::ranges::find(list, id) == list.end()) list.push_back(id);
}

}  // namespace

// A chip that sits in no slot has no block to hold it, so it passes; the slot test also keeps a
// negative index away from slots_.
bool Board::IsInteractableChip(const Chip* chip) const {
  return chip && !chip->destroying && (chip->slot < 0 || !slots_[chip->slot].HasBlock());
}

// Stricter than IsInteractableChip: MatchAnaliz lets a falling chip be the one it starts from, but
// does not count falling chips around it.
bool Board::IsInteractable(const Chip* chip) const { return IsInteractableChip(chip) && !chip->falling; }

// Looks for a match through one slot: it walks outward in the four straight directions, tries the
// four 2x2 blocks that contain the slot, and merges what qualifies. It reads slots_ as they stand,
// so a swap can be tried by exchanging the chips first.
std::optional<Solution> Board::MatchAnaliz(int slotIndex) const {
  const Chip* chip = ChipIn(slotIndex);
  if (!IsInteractableChip(chip) || !IsColoredKind(chip->kind)) return std::nullopt;
  // A Universal chip has no colour of its own to search for, so no match starts from it; whether
  // it joins another chip's match is up to IsMatchWith.
  if (chip->color == ItemColor::Universal) return std::nullopt;
  const auto matches = [&](int index) {
    const Chip* other = ChipIn(index);
    return IsActiveSlot(index) && IsInteractable(other) && IsColoredKind(other->kind) &&
           IsMatchWith(other->color, chip->color);
  };
  std::vector<int> lines[4];
  for (int s = 0; s < 4; ++s) {
    // A walk ends at the first cell that does not match. Neighbour may return a negative index at
    // an edge, which matches has to turn down.
    for (int at = Neighbour(slotIndex, kStraightSides[s]); matches(at); at = Neighbour(at, kStraightSides[s])) {
      lines[s].push_back(ChipIn(at)->id);
    }
  }
  std::vector<int> square;
  if (options_.rule.squares) {
    for (const Side s : kStraightSides) {
      // RotateSide moves in eighths of a turn, so a and c are two straight neighbours at a right
      // angle and b is the diagonal between them. The four values of s cover the four blocks
      // around the slot.
      const int a = Neighbour(slotIndex, s), b = Neighbour(slotIndex, RotateSide(s, 1)),
                c = Neighbour(slotIndex, RotateSide(s, 2));
      // The diagonal cell must be linked to both of the others too, or a wall splits the block.
      if (matches(a) && matches(b) && matches(c) && Neighbour(a, RotateSide(s, 2)) == b && Neighbour(c, s) == b) {
        // Two blocks can share a neighbour, hence AddOnce.
        for (const int index : {a, b, c}) AddOnce(square, ChipIn(index)->id);
      }
    }
  }
  // This relies on kStraightSides alternating between the axes, with opposite sides two entries
  // apart. The chip itself is not in the sums, so 2 means a run of three.
  const int h = static_cast<int>(lines[0].size() + lines[2].size());
  const int v = static_cast<int>(lines[1].size() + lines[3].size());
  if (square.empty() && h < 2 && v < 2) return std::nullopt;
  Solution solution;
  solution.horizontal = h >= 2;
  solution.vertical = v >= 2;
  solution.square = !square.empty();
  // The analysed chip goes first; CenteredSlot depends on this order. An arm that is too short is
  // left out: with h = 2 and v = 1 the match has three chips, not four.
  solution.contents.push_back(chip->id);
  if (solution.horizontal) {
    for (const int id : lines[0]) AddOnce(solution.contents, id);
    for (const int id : lines[2]) AddOnce(solution.contents, id);
  }
  if (solution.vertical) {
    for (const int id : lines[1]) AddOnce(solution.contents, id);
    for (const int id : lines[3]) AddOnce(solution.contents, id);
  }
  if (solution.square) {
    for (const int id : square) AddOnce(solution.contents, id);
  }
  solution.count = solution.potential = static_cast<int>(solution.contents.size());
  solution.x = slots_[slotIndex].position.x;
  solution.y = slots_[slotIndex].position.y;
  solution.color = chip->color;
  return solution;
}

// One match is reported once from each chip that sees it, so a plain row of three gives three
// solutions. MatchSolutions drops the overlaps.
std::vector<Solution> Board::FindSolutions() const {
  std::vector<Solution> solutions;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (!slots_[i].active) continue;
    if (auto solution = MatchAnaliz(i)) solutions.push_back(std::move(*solution));
  }
  return solutions;
}

// Exchanges only the slots' links and leaves each chip's own slot field as it was, so it serves
// for a trial and not for a real move. A second call with the same slots undoes it.
void Board::AnalizSwap(int a, int b) { std::swap(slots_[a].chip, slots_[b].chip); }

// The order of the two kinds does not matter, and the first fitting entry wins. The result points
// into options_.rule.bombMixes, so it lasts only as long as that list is unchanged.
const BombMix* Board::FindMix(ChipKind a, ChipKind b) const {
  for (const BombMix& mix : options_.rule.bombMixes) {
    if ((mix.first == a && mix.second == b) || (mix.first == b && mix.second == a)) return &mix;
  }
  return nullptr;
}

std::vector<Move> Board::FindMoves() {
  std::vector<Move> moves;
  // Two directions are enough: the left and lower neighbours are met when the scan reaches those
  // cells, so no pair is listed twice.
  for (const Side side : {Side::Right, Side::Top}) {
    for (int s = 0; s < std::ssize(slots_); ++s) {
      if (!slots_[s].active) continue;
      const int n = Neighbour(s, side);
      if (!IsActiveSlot(n)) continue;
      const Chip* a = ChipIn(s);
      const Chip* b = ChipIn(n);
      // Blocks are ruled out on both sides before the trial swap. MatchAnaliz looks for a block
      // through the chip's own slot field, which is out of date during the trial, and this check
      // keeps that from mattering.
      if (!a || !b || slots_[s].HasBlock() || slots_[n].HasBlock()) continue;
      Move move{.from = slots_[s].position, .to = slots_[n].position};
      if (FindMix(a->kind, b->kind)) {
        // A flat value that puts a mix far ahead of ordinary matches, whose potential is a number
        // of chips.
        move.potencial = 1000;
        move.solution.contents = {a->id, b->id};
        moves.push_back(std::move(move));
        continue;
      }
      // Exchanging two chips of one colour changes nothing on the board, so it could only report a
      // match that is already there.
      if (IsColoredKind(a->kind) && IsColoredKind(b->kind) && a->color == b->color) continue;
      AnalizSwap(s, n);
      const std::optional<Solution> atS = MatchAnaliz(s);
      const std::optional<Solution> atN = MatchAnaliz(n);
      // Put back before anything else reads slots_; the solutions hold chip ids, so they stay
      // valid.
      AnalizSwap(s, n);
      // Both ends count, but only the larger solution is kept: 3 at s and 4 at n give 7 and the
      // one at n. On a tie n wins as well.
      move.potencial = (atS ? atS->potential : 0) + (atN ? atN->potential : 0);
      if (atS && (!atN || atS->potential > atN->potential)) {
        move.solution = *atS;
      } else if (atN) {
        move.solution = *atN;
      }
      if (move.potencial > 0) moves.push_back(std::move(move));
    }
  }
  return moves;
}

// Sums what clearing this slot would bring to the goals still open, so a cell that serves several
// goals is worth more. An empty slot can still score through its targets, its dirt or an
// ingredient above it.
int Board::Assess(int slotIndex) const {
  int total = 0;
  const Chip* chip = ChipIn(slotIndex);
  const Slot& slot = slots_[slotIndex];
  for (const Goal& goal : goals_) {
    if (IsGoalComplete(goal)) continue;
    if (goal.kind == GoalKind::ColorCollection) {
      for (const auto& [color, wanted] : goal.colorTarget) {
        if (chip && !slot.HasBlock() && IsColoredKind(chip->kind) && chip->color == color && wanted >= 1) {
          total += DestroyReward(chip->kind);
        }
      }
    } else if (goal.kind == GoalKind::Collection) {
      total += 10 * TargetsIn(slotIndex, goal.targetName) + (chip ? DestroyReward(chip->kind) : 0);
      // What breaks beside a match counts beside the cell too.
      const std::string_view name = goal.targetName;
      if (name == "StoneChip" || name == "LavaChip" || name == kIce || name == kSandwich || name == kShell) {
        for (const Side side : kStraightSides) total += 10 * TargetsIn(Neighbour(slotIndex, side), name);
      }
    } else if (goal.kind == GoalKind::GummyBear) {
      // Any depth of dirt is worth the same.
      total += slot.dirt > 0 ? 100 : 0;
    } else if (goal.kind == GoalKind::Flood) {
      total += chip && chip->kind == ChipKind::LifeBuoy ? 1000 : chip ? DestroyReward(chip->kind) : 0;
    } else if (goal.kind == GoalKind::Ingredients) {
      // What is cleared under an ingredient brings it down.
      for (Int2 p = slot.position + Side::Top; p.y <= design_.FullArea().Up(); p = p + Side::Top) {
        const int above = SlotIndex(p);
        const Chip* ingredient = ChipIn(above);
        if (IsActiveSlot(above) && ingredient && ingredient->kind == ChipKind::Ingredient) {
          total += 10;
          break;
        }
      }
    } else if (goal.kind == GoalKind::Timer) {
    } else if (chip) {
      // For the goal kinds not named above. The empty Timer branch keeps a timer from being scored
      // here.
      total += DestroyReward(chip->kind);
    }
  }
  return total;
}

// ---- The player's swap

bool Board::Drag(Vec2 start, Vec2 point) {
  // Rounding down puts a point just left of or below the board in cell -1; plain truncation would
  // put it in cell 0.
  const Int2 cell{engine::FloorToInt(start.x / kSlotOffset), engine::FloorToInt(start.y / kSlotOffset)};
  const Vec2 d = point - start;
  // The drag must cover more than half a cell, which also rules out a zero length before the
  // division below.
  if (engine::Length(d) <= kSlotOffset / 2) return false;
  for (const Side side : kStraightSides) {
    const Vec2 direction{static_cast<float>(ToInt2(side).x), static_cast<float>(ToInt2(side).y)};
    const float cos = glm::dot(d, direction) / engine::Length(d);
    // The limit is the cosine of 45 degrees, so the four sides cover the full circle, and the
    // small margin lets an exact diagonal through to whichever side comes first. A drag of (0.6,
    // 0.2) cells has a cosine of about 0.95 to the right.
    if (cos >= 0.70710677f - 1e-6f) return ChipAt(cell) && SwapByPlayer(cell, side);
  }
  return false;
}

bool Board::SwapByPlayer(Int2 from, Side side) {
  const int a = SlotIndex(from);
  const int b = Neighbour(a, side);
  if (a < 0 || b < 0) return false;
  // The mode is checked here only; SwapByPlayerRoutine does not look at it, so a direct caller has
  // to choose its own moment.
  const bool allowed =
      mode_ == PlayingMode::Wait ||
      (!options_.rule.swapOnlyInWaitMode && (mode_ == PlayingMode::Matching || mode_ == PlayingMode::Gravity));
  if (!allowed) return false;
  return SwapByPlayerRoutine(from, slots_[b].position);
}

bool Board::IsBusy(const Chip& chip) const { return chip.destroying || chip.falling; }

// Checks the swap and records it in swap_; the chips stay in their slots and no move is spent
// until StepSwap gets to the end. A swap_ already set refuses a second swap.
bool Board::SwapByPlayerRoutine(Int2 from, Int2 to) {
  const int a = SlotIndex(from), b = SlotIndex(to);
  if (!isPlaying_ || moves_ < 1 || swap_ || a < 0 || b < 0 || a == b) return false;
  if (!slots_[a].active || !slots_[b].active) return false;
  // A distance of 1 means that exactly one coordinate differs, which is what lets the side be read
  // off the two cells.
  if (from.FourSideDistanceTo(to) != 1 || HasWall(from, from.x != to.x ? (to.x > from.x ? Side::Right : Side::Left)
                                                                       : (to.y > from.y ? Side::Top : Side::Bottom))) {
    return false;
  }
  // A lesson's limit holds for every swap, the automatic ones' too.
  const auto isTouchable = [this](Int2 cell) {
    return !interactive || std::ranges::find(*interactive, cell) != interactive->end();
  };
  if (!isTouchable(from) || !isTouchable(to)) return false;
  Chip* chipA = ChipIn(a);
  Chip* chipB = ChipIn(b);
  if (!chipA || !chipB || IsBusy(*chipA) || IsBusy(*chipB)) return false;
  if (slots_[a].HasBlock() || slots_[b].HasBlock()) return false;
  swap_ = std::make_unique<Swap>();
  swap_->a = a;
  swap_->b = b;
  swap_->chipA = chipA->id;
  swap_->chipB = chipB->id;
  // The animation starts from where the chips are drawn now, which need not be their slots'
  // centres.
  swap_->posA = chipA->world;
  swap_->posB = chipB->world;
  swap_->mix = FindMix(chipA->kind, chipB->kind);
  Raise({.type = BoardEvent::Type::SwapBegin, .at = swap_->posA});
  return true;
}

void Board::SwapSucceeded() {
  Raise({.type = BoardEvent::Type::SwapSuccess});
  for (auto& [id, chip] : chips_) chip.flashing = false;
}

// Needs swap_ to be set. It plays the swap forward, then decides: a mix, a match, or a return
// along the same path. The slots change only once the forward part is over.
void Board::StepSwap(float dt) {
  Swap& swap = *swap_;
  // Looked up by id on every step, since a chip may have gone since the last one. The contains
  // test matters because [] would insert an empty chip.
  Chip* first = chips_.contains(swap.chipA) ? &chips_[swap.chipA] : nullptr;
  Chip* second = chips_.contains(swap.chipB) ? &chips_[swap.chipB] : nullptr;
  if (!first || !second || !isPlaying_) {
    swap_.reset();
    return;
  }
  const float duration = options_.rule.swapDuration;
  const auto place = [&](float e) {
    const bool inRow = swap.posA.y == swap.posB.y;
    const Vec2 across = inRow ? Vec2(0, 1) : Vec2(1, 0);
    // The bulge is 0.2 halfway and about 0 at both ends; the opposite signs let the two chips pass
    // beside each other. In a mix the second chip stays where it is and the first moves onto it.
    const float bulge = 0.2f * std::sin(3.14f * e);
    first->world = engine::Lerp(swap.posA, swap.posB, e) + across * bulge;
    if (!swap.mix) second->world = engine::Lerp(swap.posB, swap.posA, e) - across * bulge;
    first->local = first->world - SlotCenter(slots_[first->slot].position);
    second->local = second->world - SlotCenter(slots_[second->slot].position);
  };

  if (!swap.backwards) {
    swap.progress += dt;
    if (swap.progress < duration) return place(EasingFunctions::easeInOutQuad(swap.progress / duration));
    place(1);
    if (swap.mix) {
      lastSwaped_ = {swap.a, swap.b};
      // Copied, as is whatever else is needed later, because swap refers to the object that reset
      // destroys.
      const BombMix mix = *swap.mix;
      swap_.reset();
      StartMix(mix, lastSwaped_[0], lastSwaped_[1]);
      mixTrick_ = true;
      ++matchTrick_;
      SwapSucceeded();
      moves_ = std::max(0, moves_ - 1);
      if (mode_ == PlayingMode::Wait) SetMode(PlayingMode::Matching);
      return;
    }
    // From here the swap is real: SetChip runs before MatchAnaliz so that both slots are judged
    // with their new chips.
    SetChip(swap.a, swap.chipB);
    SetChip(swap.b, swap.chipA);
    first->local = second->local = Vec2(0);
    for (const int index : {swap.a, swap.b}) {
      if (auto solution = MatchAnaliz(index)) swap.solutions.push_back(std::move(*solution));
    }
    if (!swap.solutions.empty()) {
      lastSwaped_ = {swap.a, swap.b};
      // Moved out before reset destroys the swap that owns them.
      std::vector<Solution> solutions = std::move(swap.solutions);
      swap_.reset();
      SwapSucceeded();
      moves_ = std::max(0, moves_ - 1);
      // From Wait, the found solutions are dropped and the change to Matching takes over; in
      // another mode they are executed at once.
      if (mode_ == PlayingMode::Wait) {
        SetMode(PlayingMode::Matching);
      } else {
        MatchSolutions(std::move(solutions));
      }
      return;
    }
    Raise({.type = BoardEvent::Type::SwapFailed, .at = swap.posA});
    // The chips get their old slots back before the way back is drawn, so place measures local
    // from the slots where they will end.
    SetChip(swap.a, swap.chipA);
    SetChip(swap.b, swap.chipB);
    swap.backwards = true;
  }
  // The failing step falls through to here. The last forward step went past the duration by no
  // more than dt, so taking dt off brings progress back within range.
  swap.progress -= dt;
  if (swap.progress > 0) return place(EasingFunctions::easeInOutQuad(swap.progress / duration));
  place(0);
  first->local = second->local = Vec2(0);
  swap_.reset();
}

// ---- Executing matches

int Board::CenteredSlot(const Solution& solution, bool plainChipOnly) {
  // The test for a usable chip: it still exists, sits in a slot and, with plainChipOnly, is not a
  // bomb.
  const auto meets = [&](int id) {
    const Chip* chip = FindChip(id);
    return chip && chip->slot >= 0 && (!plainChipOnly || !IsBomb(chip->kind));
  };
  const auto slotOf = [&](int id) { return FindChip(id)->slot; };
  // A chip the player has just moved comes first, so the bomb appears under the swap whatever the
  // shape.
  for (const int id : solution.contents) {
    if (meets(id) && std::ranges::find(lastSwaped_, slotOf(id)) != lastSwaped_.end()) return slotOf(id);
  }
  std::vector<int> meeting;
  for (const int id : solution.contents) {
    if (meets(id)) meeting.push_back(id);
  }
  if (solution.square) {
    // x and y hold the slot the match was analysed from, a corner of the 2x2 block.
    const int analysed = SlotIndex({solution.x, solution.y});
    if (const Chip* chip = ChipIn(analysed); chip && meets(chip->id)) return analysed;
    if (!meeting.empty()) return slotOf(random_.Pick(meeting));
    for (const int id : solution.contents) {
      if (meets(id) || FindChip(id)) return FindChip(id)->slot;
    }
    return -1;
  }
  if (solution.horizontal && solution.vertical) {
    for (const int id : meeting) {
      const Int2 p = slots_[slotOf(id)].position;
      // The crossing shares a row or column with every chip of the match. In an L of (2,3), (3,3),
      // (4,3), (4,4), (4,5) only (4,3) does; (2,3) fails against (4,4). One chip that does not
      // meet the test rules out every candidate.
      const bool isCrossing = std::ranges::all_of(solution.contents, [&](int other) {
        const Chip* chip = FindChip(other);
        if (!chip || chip->slot < 0) return false;
        const Int2 q = slots_[chip->slot].position;
        return meets(other) && (q.x == p.x || q.y == p.y);
      });
      if (isCrossing) return slotOf(id);
    }
  }
  // The middle of the list, not of the row. A row of three analysed from its end is listed end,
  // middle, far end, and 3 / 2 = 1 picks the true middle.
  const int middle = solution.contents[solution.contents.size() / 2];
  if (meets(middle)) return slotOf(middle);
  if (!meeting.empty()) return slotOf(random_.Pick(meeting));
  return -1;
}

// Works in separate passes: pick matches that do not overlap, settle their bombs, hit the chips,
// place the bombs, then gather what vanishes. Each pass finishes for all matches before the next
// begins.
void Board::MatchSolutions(std::vector<Solution> solutions) {
  if (!isPlaying_) return;
  // The largest go first, so a T of five claims its chips before the rows of three found from the
  // ends of its arms. The stable sort keeps the scan order among equals.
  std::ranges::stable_sort(solutions, [](const Solution& a, const Solution& b) { return a.potential > b.potential; });
  std::unordered_set<int> taken;
  std::vector<Solution> final;
  for (Solution& solution : solutions) {
    const bool isFree = std::ranges::all_of(solution.contents, [&](int id) {
      const Chip* chip = FindChip(id);
      return chip && chip->slot >= 0 && slots_[chip->slot].active && IsColoredKind(chip->kind) &&
             !taken.contains(chip->slot);
    });
    if (!isFree) continue;
    for (const int id : solution.contents) taken.insert(FindChip(id)->slot);
    final.push_back(std::move(solution));
  }
  // Raised before any hit, so that everything in this batch shares one date, including the bombs
  // stamped with it below.
  ++matchDate_;
  for (Solution& solution : final) {
    solution.bombSlot = CenteredSlot(solution, true);
    // With no slot for a bomb the match makes none; the second search only finds a place for the
    // score and the gathering.
    if (solution.bombSlot < 0) {
      solution.bombSlot = CenteredSlot(solution, false);
      continue;
    }
    // The first fitting entry wins and minCount is only a lower limit, so the order of the list
    // sets the priority: an entry for 3 placed before one for 5 would take the fives too.
    for (const Combination& combination : options_.rule.combinations) {
      if (combination.minCount > solution.count) continue;
      using enum Combination::Type;
      bool fits = false;
      switch (combination.type) {
        case Any:
        case Lined: fits = true; break;
        case Square: fits = options_.rule.squares && solution.square; break;
        case Horizontal: fits = solution.horizontal && !solution.vertical; break;
        case Vertical: fits = solution.vertical && !solution.horizontal; break;
        case Cross: fits = solution.horizontal && solution.vertical; break;
      }
      if (!fits) continue;
      solution.bomb = combination.bomb;
      // The swapped slot is used up, so a later match that passes through it is no longer drawn
      // there.
      std::erase(lastSwaped_, solution.bombSlot);
      break;
    }
  }
  for (const Solution& solution : final) {
    // A chip of a later solution may have gone meanwhile: a shell hit by an earlier one turns a chip into a pearl.
    std::vector<int> group;
    for (const int id : solution.contents) {
      if (const Chip* chip = FindChip(id); chip && chip->slot >= 0) group.push_back(chip->slot);
    }
    const HitContext context = SlotsContext(std::move(group), HitReason::Matching);
    int sum = 0;
    for (const int id : solution.contents) {
      // Looked up again for each id, since the Hit before it may have changed chips_.
      Chip* chip = chips_.contains(id) ? &chips_[id] : nullptr;
      if (!chip || chip->slot < 0) continue;
      chip->birthDate = -1;
      sum += Hit(chip->slot, context);
    }
    ++matchTrick_;
    if (solution.bombSlot >= 0) ShowScore(SlotCenter(slots_[solution.bombSlot].position), sum, solution.color);
  }
  if (final.empty()) return;
  // The bombs wait until every match has been hit, so a new one is not struck by the rest of its
  // own batch.
  for (const Solution& solution : final) {
    if (!solution.bomb || solution.bombSlot < 0) continue;
    // The chip there has been counted for the goals; the bomb takes its place before it scores.
    if (Chip* old = ChipIn(solution.bombSlot)) RemoveChip(old->id);
    const int id = AddChip(*solution.bomb, solution.color, solution.bombSlot);
    chips_[id].birthDate = matchDate_;
    ++bombsMade_;
  }
  // The matched chips gather into their centre while they vanish, into the bomb where one is left; a bomb in the
  // line goes off where it stands.
  for (const Solution& solution : final) {
    if (solution.bombSlot < 0) continue;
    // The chip that gave way to a bomb has been removed and the bomb has an id of its own, so an
    // id here may find nothing.
    for (const int id : solution.contents) {
      Chip* chip = chips_.contains(id) ? &chips_[id] : nullptr;
      if (chip && chip->destroying && !IsBomb(chip->kind)) chip->gatherTo = solution.bombSlot;
    }
  }
}

// ---- Shuffling

bool Board::Shuffle(bool immediate) {
  std::vector<int> chipIds, slotIds;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* chip = ChipIn(i);
    // Bombs, blocked chips and chips without a physical colour keep their places; the others trade
    // places among the slots they already fill.
    if (!slots_[i].active || slots_[i].HasBlock() || !chip || chip->kind != ChipKind::Simple ||
        !IsPhysicalColor(chip->color)) {
      continue;
    }
    chipIds.push_back(chip->id);
    slotIds.push_back(i);
  }
  if (chipIds.size() < 2) return false;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // Every chip is detached before the first is set, so no slot still holds an old chip when its
    // new one arrives.
    for (const int id : chipIds) DetachChip(id);
    const std::vector<int> order = Unsort(chipIds, [&](int below) { return random_.Range(0, below); });
    for (size_t i = 0; i < order.size(); ++i) SetChip(slotIds[i], order[i]);
    chipIds = order;
    // An order is accepted only if nothing matches yet and a move exists; otherwise the next
    // attempt starts from this order.
    if (FindSolutions().empty() && IsThereAnyMoves()) {
      for (const int id : chipIds) {
        Chip& chip = chips_[id];
        // Only an immediate shuffle puts the chips at their new centres here; otherwise world and
        // local are left as they are.
        if (immediate) {
          chip.local = Vec2(0);
          chip.world = SlotCenter(slots_[chip.slot].position);
        }
      }
      Raise({.type = BoardEvent::Type::Shuffled});
      return true;
    }
  }
  // After 100 failed attempts the chips stay in the last order tried and no event is raised. With
  // fewer than two chips the early return leaves the board untouched.
  return false;
}

}  // namespace match3
