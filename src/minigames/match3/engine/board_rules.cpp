// The other two ways to play a board: tapping a group of touching slots of one colour, and drawing a chain through
// them. Both reuse the swap rule's colours, hits, bombs and mixes.
#include <algorithm>

#include "minigames/match3/core/easing_functions.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kGatherSeconds = 1.f / 7;
constexpr float kChainHitStep = 0.05f;
constexpr float kDeliverySpeed = 1.4f;
constexpr float kMixSlideSeconds = 0.2f;

}  // namespace

bool GroupCombination::IsSuitable(const std::vector<Int2>& cells) const {
  if (std::ssize(cells) < minCount || cells.empty()) return false;
  int left = cells[0].x, right = left, bottom = cells[0].y, top = bottom;
  for (const Int2 p : cells) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  const int v = top - bottom, h = right - left;
  if (v < minVCount || h < minHCount) return false;
  return minVCount == minHCount || vert == (v >= h);
}

bool Board::IsThereAnyMoves() {
  if (rule_ == RuleKind::Swap) return !FindMoves().empty();
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (!slots_[i].active) continue;
    const Chip* chip = ChipIn(i);
    if (rule_ == RuleKind::Click && chip && IsBomb(chip->kind) && !slots_[i].HasBlock()) return true;
    const ItemColor color = IsChainable(i) ? SlotColor(i) : ItemColor::Unknown;
    if (!IsMatchableColor(color)) continue;
    for (const Side side : kStraightSides) {
      const int near = Neighbour(i, side);
      if (IsActiveSlot(near) && IsChainable(near) && IsMatchWith(SlotColor(near), color)) return true;
    }
  }
  return false;
}

// A slot the player may take into a group or a chain: a chip that is there to stay, or a lock over one.
bool Board::IsChainable(int slotIndex) const {
  if (!IsActiveSlot(slotIndex)) return false;
  const Slot& slot = slots_[slotIndex];
  if (slot.HasBlock()) return slot.block.kind == BlockKind::Lock && !slot.block.destroying && rule_ == RuleKind::Chain;
  const Chip* chip = ChipIn(slotIndex);
  return chip && !chip->destroying && !chip->falling && IsColoredKind(chip->kind);
}

// ---- Tapping

std::vector<int> Board::GroupOf(int first) const {
  std::vector<int> group;
  if (!IsChainable(first) || !IsMatchableColor(SlotColor(first))) return group;
  // Depth first, each slot compared with the one it is reached from: a universal chip lets any colour through.
  const auto expand = [&](auto&& self, int slot) -> void {
    group.push_back(slot);
    const ItemColor color = SlotColor(slot);
    for (const Side side : kStraightSides) {
      const int near = Neighbour(slot, side);
      if (!IsActiveSlot(near) || std::ranges::find(group, near) != group.end() || !IsChainable(near)) continue;
      if (IsMatchWith(SlotColor(near), color)) self(self, near);
    }
  };
  expand(expand, first);
  return group;
}

std::vector<std::vector<int>> Board::FindGroups() const {
  std::vector<int> remaining;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (slots_[i].active && IsChainable(i) && IsMatchableColor(SlotColor(i))) remaining.push_back(i);
  }
  std::vector<std::vector<int>> groups;
  while (!remaining.empty()) {
    std::vector<int> group = GroupOf(remaining.front());
    if (group.empty()) group = {remaining.front()};
    std::erase_if(remaining, [&](int s) { return std::ranges::find(group, s) != group.end(); });
    if (group.size() >= 2) groups.push_back(std::move(group));
  }
  return groups;
}

bool Board::Tap(Int2 cell) {
  const int slot = SlotIndex(cell);
  if (rule_ != RuleKind::Click || mode_ != PlayingMode::Wait || !isPlaying_ || tapping_ || moves_ < 1) return false;
  if (!IsActiveSlot(slot) || slots_[slot].HasBlock()) return false;
  if (interactive && std::ranges::find(*interactive, cell) == interactive->end()) return false;
  const Chip* tapped = ChipIn(slot);
  if (!tapped || tapped->destroying || tapped->falling) return false;
  if (IsBomb(tapped->kind)) {
    // A bomb beside it that mixes with it runs the mix, the first of the table that the neighbours make; otherwise
    // it goes off alone.
    std::vector<int> beside;
    for (const Side side : kStraightSides) {
      const int near = Neighbour(slot, side);
      const Chip* other = ChipIn(near);
      if (IsActiveSlot(near) && !slots_[near].HasBlock() && other && !other->destroying && IsBomb(other->kind)) {
        beside.push_back(near);
      }
    }
    for (const BombMix& mix : options_.rule.bombMixes) {
      const auto partner = std::ranges::find_if(beside, [&](int near) {
        const ChipKind other = ChipIn(near)->kind;
        return (mix.first == tapped->kind && mix.second == other) || (mix.first == other && mix.second == tapped->kind);
      });
      if (partner == beside.end()) continue;
      ++matchDate_;
      SetMode(PlayingMode::Matching);
      moves_ = std::max(0, moves_ - 1);
      mixTrick_ = true;
      ++matchTrick_;
      // The partner slides onto the tapped bomb, and there the two mix.
      tapping_ = true;
      const Chip& other = *ChipIn(*partner);
      mixSlide_ = MixSlide{
          .mix = mix, .partner = *partner, .tapped = slot, .chip = other.id, .from = other.world, .to = tapped->world};
      return true;
    }
    // A new step: the bomb that the last tap left may go off now.
    ++matchDate_;
    moves_ = std::max(0, moves_ - 1);
    HitAndScore(slot, SlotsContext({slot}, HitReason::Matching));
    SetMode(PlayingMode::Matching);
    return true;
  }
  const std::vector<int> group = GroupOf(slot);
  if (group.size() < 2) return false;
  SetMode(PlayingMode::Matching);
  tapping_ = true;
  ++matchDate_;
  const HitContext context = SlotsContext(group, HitReason::Matching);
  const ItemColor color = SlotColor(slot);
  std::vector<int> gathered;  // the plain chips of the group, by slot
  std::vector<Int2> cells;
  for (const int index : group) {
    cells.push_back(slots_[index].position);
    if (const Chip* chip = ChipIn(index); chip && !IsBomb(chip->kind) && !slots_[index].HasBlock()) {
      gathered.push_back(index);
    }
  }
  int bombSlot = slot;
  if (!gathered.empty() && std::ranges::find(gathered, slot) == gathered.end()) bombSlot = random_.Pick(gathered);
  std::vector<int> gatheredIds;
  for (const int index : gathered) gatheredIds.push_back(ChipIn(index)->id);
  int sum = 0;
  for (const int index : group) sum += Hit(index, context);
  ShowScore(SlotCenter(cell), sum, color);
  Explode(SlotCenter(slots_[bombSlot].position), 3, -20.f * static_cast<float>(group.size()));
  // No plain chip gathered (a group of locks), no bomb: the tap ends here.
  const GroupCombination* fitting = nullptr;
  for (const GroupCombination& combination : groupCombinations_) {
    if (combination.IsSuitable(cells)) {
      fitting = &combination;
      break;
    }
  }
  if (fitting && !gatheredIds.empty()) {
    const ItemColor bombColor = chips_.contains(gatheredIds.front()) ? chips_[gatheredIds.front()].color : color;
    if (Chip* old = ChipIn(bombSlot)) RemoveChip(old->id);
    const int id = AddChip(fitting->bomb, bombColor, bombSlot);
    chips_[id].birthDate = matchDate_;
    ++bombsMade_;
    for (const int id2 : gatheredIds) {
      if (const auto it = chips_.find(id2); it != chips_.end()) it->second.gatherTo = bombSlot;
    }
  }
  moves_ = std::max(0, moves_ - 1);
  ++matchTrick_;
  After(kGatherSeconds, [this] { tapping_ = false; });
  return true;
}

void Board::StepMixSlide(float dt) {
  MixSlide& slide = *mixSlide_;
  const auto found = chips_.find(slide.chip);
  Chip* partner = found == chips_.end() ? nullptr : &found->second;
  const Chip* tapped = ChipIn(slide.tapped);
  if (!partner || partner->destroying || partner->slot != slide.partner || !tapped || tapped->destroying ||
      !isPlaying_) {
    // Either went some other way meanwhile: there is no mix, and the partner glides home.
    mixSlide_.reset();
    tapping_ = false;
    return;
  }
  slide.t = std::min(1.f, slide.t + dt / kMixSlideSeconds);
  partner->world = engine::Lerp(slide.from, slide.to, EasingFunctions::easeInOutQuad(slide.t));
  partner->local = partner->world - SlotCenter(slots_[partner->slot].position);
  if (slide.t < 1) return;
  const MixSlide done = slide;
  mixSlide_.reset();
  StartMix(done.mix, done.partner, done.tapped);
  tapping_ = false;  // the mix holds the board from here until it is over
}

// ---- Drawing a chain

bool Board::StartChain() {
  if (rule_ != RuleKind::Chain || mode_ != PlayingMode::Wait || !isPlaying_) return false;
  for (const int slot : std::vector<int>(lit_.begin(), lit_.end())) Light(slot, false);
  chain_.clear();
  filling_ = true;
  stackColor_ = ItemColor::Unknown;
  Raise({.type = BoardEvent::Type::ChainStarted});
  return true;
}

void Board::Light(int slotIndex, bool on) {
  if (on) {
    lit_.insert(slotIndex);
  } else {
    lit_.erase(slotIndex);
  }
  Block& block = slots_[slotIndex].block;
  if (block.kind == BlockKind::Lock) {
    block.pressed = on;
    if (!on) block.stack = 0;
  }
}

void Board::StackCountChanged() {
  // A long chain lights the whole of its colour; a short one only itself.
  if (std::ssize(chain_) >= kMaxStackSize) {
    for (int i = 0; i < std::ssize(slots_); ++i) {
      if (IsChainable(i) && IsMatchWith(SlotColor(i), stackColor_)) Light(i, true);
    }
  } else {
    for (const int slot : std::vector<int>(lit_.begin(), lit_.end())) {
      if (std::ranges::find(chain_, slot) == chain_.end()) Light(slot, false);
    }
  }
  // Each lock the chain holds counts down by the plain chips in it.
  const int plain = static_cast<int>(std::ranges::count_if(chain_, [this](int s) {
    const Chip* chip = ChipIn(s);
    return chip && chip->kind == ChipKind::Simple && !slots_[s].HasBlock();
  }));
  for (int i = 0; i < std::ssize(slots_); ++i) {
    Block& block = slots_[i].block;
    if (block.kind != BlockKind::Lock || !block.pressed) continue;
    block.stack = plain;
    Raise(
        {.type = BoardEvent::Type::Obstacle, .at = SlotCenter(slots_[i].position), .value = i, .name = "StackChanged"});
  }
  Raise({.type = BoardEvent::Type::ChainChanged, .color = stackColor_, .value = static_cast<int>(chain_.size())});
}

bool Board::AddToChain(Int2 cell) {
  const int slot = SlotIndex(cell);
  if (!filling_ || !IsChainable(slot)) return false;
  if (interactive && std::ranges::find(*interactive, cell) == interactive->end()) return false;
  const ItemColor color = SlotColor(slot);
  if (!IsMatchableColor(color)) return false;
  if (chain_.empty()) {
    chain_.push_back(slot);
    stackColor_ = color;
    Light(slot, true);
    StackCountChanged();
    return true;
  }
  const bool isSameColor = color == stackColor_ || color == ItemColor::Universal || stackColor_ == ItemColor::Universal;
  if (!isSameColor) return false;
  // Back over the one before the end: the chain is one shorter, and the slot it leaves goes out.
  if (chain_.size() >= 2 && chain_[chain_.size() - 2] == slot) {
    const int left = chain_.back();
    chain_.pop_back();
    Light(left, false);
    stackColor_ = ItemColor::Universal;
    for (const int s : chain_) {
      if (SlotColor(s) != ItemColor::Universal) {
        stackColor_ = SlotColor(s);
        break;
      }
    }
    StackCountChanged();
    return true;
  }
  if (std::ranges::find(chain_, slot) != chain_.end()) return false;
  const bool isNext =
      std::ranges::any_of(kStraightSides, [&](Side side) { return Neighbour(chain_.back(), side) == slot; });
  if (!isNext) return false;
  chain_.push_back(slot);
  if ((stackColor_ == ItemColor::Unknown || stackColor_ == ItemColor::Universal) && color != stackColor_) {
    stackColor_ = color;
    for (const int s : std::vector<int>(lit_.begin(), lit_.end())) {
      if (std::ranges::find(chain_, s) == chain_.end()) Light(s, false);
    }
  }
  Light(slot, true);
  StackCountChanged();
  return true;
}

bool Board::ReleaseChain() {
  if (!filling_) return false;
  filling_ = false;
  const std::vector<int> chain = std::exchange(chain_, {});
  Raise({.type = BoardEvent::Type::ChainReleased, .slots = chain});
  // A lesson's chain is taken only whole: every cell it names, and no other.
  const bool isTaught =
      !interactive || (chain.size() == interactive->size() && std::ranges::all_of(chain, [&](int s) {
                         return std::ranges::find(*interactive, slots_[s].position) != interactive->end();
                       }));
  if (chain.size() < 2 || !isTaught || !isPlaying_ || moves_ < 1 || mode_ != PlayingMode::Wait) {
    for (const int slot : std::vector<int>(lit_.begin(), lit_.end())) Light(slot, false);
    Raise({.type = BoardEvent::Type::ChainChanged, .value = 0});
    return false;
  }
  moves_ = std::max(0, moves_ - 1);
  SetMode(PlayingMode::Matching);
  // Every lock the chain lit, in it or lit with the whole colour by a long one, takes a hit for each plain chip that
  // the chain held: as many as its counter showed.
  const int plain = static_cast<int>(std::ranges::count_if(chain, [&](int s) {
    const Chip* chip = ChipIn(s);
    return chip && chip->kind == ChipKind::Simple && !slots_[s].HasBlock();
  }));
  for (Slot& slot : slots_) {
    if (slot.block.kind == BlockKind::Lock) slot.block.damage = slot.block.pressed ? plain : 0;
  }
  std::vector<int> lit(lit_.begin(), lit_.end());
  std::ranges::sort(lit);
  std::vector<Int2> cells;
  for (const int s : lit) cells.push_back(slots_[s].position);
  const GroupCombination* fitting = nullptr;
  for (const GroupCombination& combination : groupCombinations_) {
    if (combination.IsSuitable(cells)) {
      fitting = &combination;
      break;
    }
  }
  const ItemColor color = stackColor_;
  ++matchDate_;
  ++matchTrick_;
  if (std::ssize(lit) < kMaxStackSize) {
    // Last to first, a little apart.
    auto context = std::make_shared<HitContext>(SlotsContext(chain, HitReason::Matching));
    Lock();
    for (int i = 0; i < std::ssize(chain); ++i) {
      const int s = chain[chain.size() - 1 - i];
      After(kChainHitStep * static_cast<float>(i), [this, s, context, last = i + 1 == std::ssize(chain)] {
        HitAndScore(s, *context);
        Light(s, false);
        if (last) Unlock();
      });
    }
    longLineTrick_ = 0;
  } else {
    PlayFeedback(fmt::format("LongLine{}", std::min(3, longLineTrick_ + 1)));
    const HitContext context = SlotsContext(lit, HitReason::Matching);
    for (const int s : lit) HitAndScore(s, context);
    for (const int s : lit) Light(s, false);
    ++longLineTrick_;
  }
  Raise({.type = BoardEvent::Type::ChainChanged, .value = 0});
  if (fitting) DeliverBomb(fitting->bomb, color);
  return true;
}

// A bomb flies in from below the board to a plain chip, and takes its place.
std::optional<ChipKind> Board::GroupBomb(const std::vector<int>& slotIndices) const {
  std::vector<Int2> cells;
  for (const int index : slotIndices) cells.push_back(slots_[index].position);
  for (const GroupCombination& combination : groupCombinations_) {
    if (combination.IsSuitable(cells)) return combination.bomb;
  }
  return std::nullopt;
}

void Board::DeliverBomb(ChipKind bomb, ItemColor color) {
  std::vector<int> targets;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* chip = ChipIn(i);
    if (slots_[i].active && !slots_[i].HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying &&
        !lit_.contains(i)) {
      targets.push_back(i);
    }
  }
  if (targets.empty()) return;
  const int target = random_.Pick(targets);
  const int targetChip = ChipIn(target)->id;
  const Vec2 to = SlotCenter(slots_[target].position);
  Launch({.kind = Flight::Kind::Delivery,
          .from = SlotCenter({design_.Width() / 2, activeArea_.Down() - 2}),
          .to = to,
          .speed = kDeliverySpeed,
          .arc = 1.5f,
          .color = color,
          .carried = bomb,
          .onArrival = [this, target, targetChip, bomb, color, to] {
            Explode(to, 4, 20);
            const Chip* chip = ChipIn(target);
            // The chip it was meant for may have gone meanwhile; then another plain one takes it.
            if (!chip || chip->id != targetChip || chip->destroying) return DeliverBomb(bomb, color);
            const int id = ReplaceChip(target, bomb, color);
            chips_[id].birthDate = matchDate_;
            ++bombsMade_;
          }});
}

std::vector<Int2> Board::LongestChain(int budget) const {
  std::vector<int> best, path;
  std::vector<char> used(slots_.size(), 0);
  int steps = 0;
  const auto search = [&](auto&& self, int slot, ItemColor color) -> void {
    if (++steps > budget) return;
    path.push_back(slot);
    used[slot] = 1;
    if (path.size() > best.size()) best = path;
    for (const Side side : kStraightSides) {
      const int near = Neighbour(slot, side);
      if (near < 0 || used[near] || !IsChainable(near)) continue;
      const ItemColor c = SlotColor(near);
      if (!IsMatchWith(c, color)) continue;
      self(self, near, color == ItemColor::Universal ? c : color);
    }
    used[slot] = 0;
    path.pop_back();
  };
  // Each group is searched from each of its cells, the largest groups first, while the budget lasts.
  std::vector<std::vector<int>> groups = FindGroups();
  std::ranges::stable_sort(groups, [](const auto& a, const auto& b) { return a.size() > b.size(); });
  for (const std::vector<int>& group : groups) {
    if (group.size() <= best.size()) break;
    for (const int start : group) {
      steps = 0;
      search(search, start, SlotColor(start));
      if (best.size() == group.size()) break;
    }
  }
  std::vector<Int2> cells;
  for (const int s : best) cells.push_back(slots_[s].position);
  return cells;
}

}  // namespace match3
