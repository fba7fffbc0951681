// How chips move: each glides to its slot's centre, is handed on to the next slot while the board falls, lands, and
// is pushed about by blasts with a spring back home. Generators feed the top.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kGeneratorDelay = 0.08f;  // the designers' tuning: a column refills as fast as its chips fall
constexpr float kMaxImpuls = 6;
constexpr float kGatherSpeed = 7;  // of the way, a second

bool IsZero(Vec2 v) { return engine::SqrLength(v) < 1e-10f; }

}  // namespace

bool Board::IsFree(int slotIndex) const {
  return slotIndex >= 0 && slots_[slotIndex].chip == 0 && !slots_[slotIndex].IsBlocked();
}

int Board::GetFallingSlot(int slotIndex) {
  const Slot& slot = slots_[slotIndex];
  if (physics_ == Physics::Straight) {
    std::vector<int> free;
    for (const auto& [direction, target] : slot.falling) {
      if (IsFree(target)) free.push_back(target);
    }
    return free.empty() ? -1 : random_.Pick(free);
  }
  // Realistic: straight down when it can; else slide past what stands below, unless a chip beside will fill the
  // gap, or a generator feeds it straight. A block beside (or a wall) fills no gap: the chip slides past it.
  Side g = Side::Null;
  int below = -1;
  for (const auto& [direction, target] : slot.falling) {
    if (target >= 0) {
      g = direction;
      below = target;
      break;
    }
  }
  if (below < 0) return -1;
  if (IsFree(below)) return below;
  const Chip* under = ChipIn(below);
  if (under && under->falling) return -1;
  // A resting chip with no block over it, below and above: the column is full and only sliding moves it on.
  const auto isResting = [&](int index) {
    const Chip* chip = ChipIn(index);
    return chip && !slots_[index].HasBlock() && !chip->falling;
  };
  const bool isBlocked = isResting(below) && isResting(Neighbour(slotIndex, MirrorSide(g)));
  const int turn = random_.Value() > 0.5f ? 1 : -1;
  for (const int u : {-turn, turn}) {
    const int diagonal = Neighbour(slotIndex, RotateSide(g, u));
    const int side =
        HasWall(slot.position, RotateSide(g, 2 * u)) ? -1 : SlotIndex(slot.position + RotateSide(g, 2 * u));
    if (!IsFree(diagonal)) continue;
    const bool isSideBlocked = side >= 0 && slots_[side].HasBlock();
    if (side >= 0 && !isSideBlocked && ChipIn(side)) continue;  // that chip falls into the gap
    const bool isFedStraight = std::ranges::find(straightSlots_, diagonal) != straightSlots_.end();
    if (side < 0 || isSideBlocked || (!isBlocked && !isFedStraight)) return diagonal;
  }
  return -1;
}

void Board::StartFalling() {
  if (physics_ != Physics::Realistic) return;
  // The cells that chips reach falling straight from a generator; a block stops the way.
  straightSlots_.clear();
  std::vector<int> opened;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (slots_[i].generator && !slots_[i].HasBlock()) opened.push_back(i);
  }
  straightSlots_ = opened;
  for (size_t next = 0; next < opened.size(); ++next) {
    for (const auto& [direction, target] : slots_[opened[next]].falling) {
      if (target >= 0 && !slots_[target].HasBlock() &&
          std::ranges::find(straightSlots_, target) == straightSlots_.end()) {
        straightSlots_.push_back(target);
        opened.push_back(target);
      }
    }
  }
}

bool Board::CanFall(const Chip& chip) {
  if (chip.slot < 0 || chip.destroying || slots_[chip.slot].IsBlocked()) return false;
  const int target = GetFallingSlot(chip.slot);
  return target >= 0 && target != chip.slot;
}

bool Board::GravityReaction(int slotIndex) {
  bool moved = false;
  for (;;) {
    Slot& slot = slots_[slotIndex];
    Chip* chip = ChipIn(slotIndex);
    if (!slot.gravity || slot.IsBlocked() || !isPlaying_ || mode_ != PlayingMode::Gravity || !chip ||
        gravityLockers_ > 0) {
      return moved;
    }
    if (std::abs(chip->local.x) > kSlotOffset || std::abs(chip->local.y) > kSlotOffset) return moved;
    if (slot.falling.empty()) return moved;
    const int target = GetFallingSlot(slotIndex);
    if (target < 0) return moved;
    chip->toLand = true;
    SetChip(target, chip->id);
    moved = true;
  }
}

void Board::StepChip(Chip& chip, float dt) {
  if (chip.destroying) {
    chip.destroyAge += dt;
    if (chip.gatherTo >= 0) {
      const Vec2 to = SlotCenter(slots_[chip.gatherTo].position);
      chip.world = engine::Lerp(chip.world, to, std::min(1.f, kGatherSpeed * dt * 1.5f));
    }
    return;
  }
  if (IsSwimming(chip.id)) return;                      // a river carries it
  if (mixSlide_ && mixSlide_->chip == chip.id) return;  // it slides onto the bomb it mixes with
  using State = Chip::State;
  for (;;) {
    switch (chip.state) {
      case State::Begin: chip.state = State::Idle; return;
      case State::Idle:
        if (!isPlaying_) return;
        if (chip.slot < 0) return RemoveChip(chip.id);
        GravityReaction(chip.slot);
        chip.state = State::Step;
        continue;
      case State::Step:
        if (mode_ != PlayingMode::Gravity && mode_ != PlayingMode::Shuffle && IsZero(chip.impuls) &&
            IsZero(chip.local)) {
          return;
        }
        if (IsZero(chip.impuls)) {
          // Handed on this frame, it is falling even where the frame leaves it at a centre.
          if (Fall(chip, dt) && chip.state == State::Step) {
            chip.falling = true;
            return;
          }
        } else {
          Push(chip, dt);
        }
        if (chip.state == State::Step) chip.state = State::Settle;
        return;
      case State::Settle:
        chip.falling = false;
        if (IsZero(chip.local) && IsZero(chip.impuls)) {
          chip.state = State::Idle;
          return;
        }
        chip.falling = true;
        chip.state = State::Step;
        continue;
      case State::Land:
        if (!IsZero(chip.local)) {
          const float step = dt * std::max(chip.velocity, options_.tuning.chip_start_velosity);
          const float length = engine::Length(chip.local);
          chip.local = length <= step ? Vec2(0) : chip.local * (1 - step / length);
          return;
        }
        chip.falling = false;
        chip.velocity = 0;
        if (chip.toLand) {
          chip.toLand = false;
          const bool isHeard = chip.slot >= 0 && slots_[chip.slot].active;
          Raise({.type = BoardEvent::Type::ChipLanded, .chip = chip.id, .at = chip.world, .value = isHeard ? 1 : 0});
        }
        chip.state = State::Settle;
        return;
    }
  }
}

bool Board::Fall(Chip& chip, float dt) {
  bool handed = false;
  const Options::Tuning& tuning = options_.tuning;
  if (chip.velocity == 0) chip.velocity = tuning.chip_start_velosity;
  chip.velocity = std::min(chip.velocity + tuning.chip_acceleration * dt, tuning.chip_max_velocity);
  for (float remaining = chip.velocity; remaining > 0;) {
    const float amount = std::min({chip.velocity * std::min(1.f, 1 / (40 * dt)), remaining, 20.f});
    if (chip.slot >= 0 && engine::SqrLength(chip.local) < dt) {
      if (!GravityReaction(chip.slot)) {
        chip.state = Chip::State::Land;
        const float step = dt * chip.velocity;
        const float length = engine::Length(chip.local);
        chip.local = length <= step ? Vec2(0) : chip.local * (1 - step / length);
        return handed;
      }
      handed = true;
    }
    // Per axis: straight at the centre while far, then the rest of the way. A step never passes the centre, or a fast
    // chip would swing about it for ever.
    Vec2 d{std::abs(chip.local.x) > 0.1f ? (chip.local.x < 0 ? 1.f : -1.f) : -chip.local.x,
           std::abs(chip.local.y) > 0.1f ? (chip.local.y < 0 ? 1.f : -1.f) : -chip.local.y};
    const float length = engine::Length(d);
    d = length <= 1e-5f ? Vec2(0) : d / length;
    const Vec2 next = chip.local + d * amount * dt;
    chip.local = {chip.local.x * next.x <= 0 ? 0 : next.x, chip.local.y * next.y <= 0 ? 0 : next.y};
    remaining -= amount;
  }
  return handed;
}

void Board::Push(Chip& chip, float dt) {
  if (chip.slot >= 0 && engine::SqrLength(chip.local) < 0.5f * kSlotOffset) GravityReaction(chip.slot);
  if (engine::Length(chip.impuls) > kMaxImpuls) chip.impuls = chip.impuls * (kMaxImpuls / engine::Length(chip.impuls));
  chip.local += chip.impuls * dt - chip.local * dt;
  chip.impuls -= chip.impuls * dt;
  chip.impuls += chip.local * (-90.f) * dt;
  chip.impuls *= std::max(0.f, 1 - 6 * dt);
  if (engine::SqrLength(chip.local) < dt && engine::SqrLength(chip.impuls) < 0.25f) chip.impuls = Vec2(0);
}

void Board::StepGenerators(float dt) {
  generatorClock_ += dt;
  if (generatorClock_ < kGeneratorDelay) return;
  generatorClock_ -= kGeneratorDelay;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Slot& slot = slots_[i];
    if (!slot.generator || slot.chip != 0 || slot.HasBlock() || gravityLockers_ > 0 || !isPlaying_) continue;
    if (mode_ == PlayingMode::Wait) SetMode(PlayingMode::Gravity);
    if (mode_ != PlayingMode::Gravity) continue;
    if (cases_.contains(i)) {
      GenerateExtended(i);
      continue;
    }
    ChipKind kind = ChipKind::Simple;
    if (const auto it = generated_.find(i); it != generated_.end()) {
      for (const auto& [special, chance] : it->second) {
        // A chance below 0 marks a chip made on its condition.
        if (chance < 0 ? special == ChipKind::Ingredient && CanGenerateIngredient() : random_.Value() < chance) {
          kind = special;
          break;
        }
      }
    }
    AddChip(kind, ItemColor::Unknown, i);
  }
}

}  // namespace match3
