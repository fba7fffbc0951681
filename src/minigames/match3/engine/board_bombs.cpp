// What each bomb hits, and what two bombs swapped together do.
#include <algorithm>

#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

// Seconds between two steps of LineWave, so the cells five steps out are struck 0.30 s after the
// centre.
constexpr float kWaveStep = 0.06f;
constexpr float kStrikeSpeed = 9;  // world units a second
// How long a bomb made by EmitBomb stands on the board before it is hit in its turn; the board
// stays locked meanwhile.
constexpr float kEmitDelay = 0.3f;

}  // namespace

// Takes one board lock per flight, so a caller may drop its own lock once this returns. The id and
// position the caller put in are overwritten: a flight starts at its `from`.
void Board::Launch(Flight flight) {
  flight.id = nextFlightId_++;
  flight.position = flight.from;
  Lock();
  flights_.push_back(std::move(flight));
}

// Any kind but the two line bombs gets all four directions.
std::vector<Side> Board::LineSides(ChipKind kind) const {
  switch (kind) {
    case ChipKind::LineBombH: return {Side::Right, Side::Left};
    case ChipKind::LineBombV: return {Side::Top, Side::Bottom};
    default: return {Side::Right, Side::Top, Side::Left, Side::Bottom};
  }
}

// Lists in advance the slots a wave with the same centre, sides and offset reaches, nearest steps
// first and without repeats. A `firstStep` of 1 leaves out the centre. Slots that are not active
// are listed too, as the index alone is tested.
std::vector<int> Board::LineGroup(Int2 center, const std::vector<Side>& sides, int offset, int firstStep) const {
  std::vector<int> group;
  const auto join = [&](Int2 cell) {
    const int index = SlotIndex(cell);
    if (index >= 0 && std::ranges::find(group, index) == group.end()) group.push_back(index);
  };
  std::vector<Side> remaining = sides;
  // Each round keeps the directions still inside the active area, and the walk ends when none is
  // left. A hole inside the area does not stop a direction.
  for (int step = firstStep; !remaining.empty(); ++step) {
    std::vector<Side> still;
    for (const Side s : kAllSides) {
      if (std::ranges::find(remaining, s) == remaining.end()) continue;
      const Int2 cell = center + ToInt2(s) * step;
      if (!activeArea_.Includes(cell)) continue;
      still.push_back(s);
      join(cell);
      // With offset 1 each step covers up to three cells, the one on the line and one on either
      // side. The side cells skip the area test, and `join` drops those without a slot.
      for (int k = 1; k <= offset; ++k) {
        join(cell + ToInt2(RotateSide(s, -2)) * k);
        join(cell + ToInt2(RotateSide(s, 2)) * k);
      }
    }
    remaining = std::move(still);
  }
  return group;
}

// A bomb that no longer stands in a slot does nothing. `withOwnSlot` decides two things: whether
// the bomb's own slot is struck along with its neighbours, and whether that happens now or after a
// delay.
void Board::SquareBombDestroying(const Chip& bomb, bool withOwnSlot) {
  if (bomb.slot < 0) return;
  Explode(bomb.world, 3, 100);
  const Int2 p = slots_[bomb.slot].position;
  Raise({.type = BoardEvent::Type::Explosion, .at = SlotCenter(p), .color = bomb.color, .value = 1});
  // Holds the position and slot index by value, because the delayed call may run when the `bomb`
  // reference is no longer valid.
  const auto strike = [this, p, own = withOwnSlot ? bomb.slot : -1] {
    std::vector<int> group;
    if (own >= 0) group.push_back(own);
    for (const Side side : kAllSides) {
      const int index = SlotIndex(p + side);  // a blast goes by position, through walls
      if (IsActiveSlot(index)) group.push_back(index);
    }
    // The context is built from the complete group before the first hit, so each hit sees the same
    // group, whatever earlier hits have changed.
    const HitContext context = SlotsContext(std::move(group), HitReason::BombExplosion);
    for (const int index : context.group) HitAndScore(index, context);
  };
  // A grey bomb's ring goes a moment after its blast.
  if (withOwnSlot) {
    strike();
  } else {
    After(kGrayBombDelay, strike);
  }
}

// One step of a line wave every few hundredths of a second; each cell is hit once over the whole wave. A bomb's own
// wave finishes the bomb (`finishChip`); a mix's releases the gravity it holds.
void Board::LineWave(Int2 center, std::vector<Side> sides, int offset, int step, std::shared_ptr<std::vector<int>> hit,
                     std::shared_ptr<HitContext> context, int finishChip) {
  std::vector<Side> remaining;
  for (const Side s : kAllSides) {
    if (std::ranges::find(sides, s) == sides.end()) continue;
    const Int2 cell = center + ToInt2(s) * step;
    // A direction dropped here is not passed on to the next step, so it cannot resume further out.
    if (!activeArea_.Includes(cell)) continue;  // the direction ends at the edge of play
    remaining.push_back(s);
    // A bomb's own wave nudges the chips beside it; a mix's shoves them harder and further.
    if (const int index = SlotIndex(cell); IsActiveSlot(index)) {
      if (finishChip > 0) {
        Explode(SlotCenter(cell), 3, 13);
      } else {
        Explode(SlotCenter(cell), 4, 20);
      }
    }
    std::vector<Int2> cells{cell};
    for (int k = 1; k <= offset; ++k) {
      cells.push_back(cell + ToInt2(RotateSide(s, -2)) * k);
      cells.push_back(cell + ToInt2(RotateSide(s, 2)) * k);
    }
    for (const Int2 c : cells) {
      const int index = SlotIndex(c);
      // The list is shared by all steps. At step 0 every direction points at the centre, and wide
      // lanes cross near it; without this test those cells would be hit several times.
      if (index < 0 || std::ranges::find(*hit, index) != hit->end()) continue;
      hit->push_back(index);
      if (IsActiveSlot(index)) HitAndScore(index, *context);
    }
  }
  // The end comes one step after the last cells are struck. If the farthest edge cell is 3 steps
  // away, steps 0 to 3 strike and step 4, at 0.24 s, finds no direction left and finishes.
  if (remaining.empty()) {
    if (finishChip > 0) {
      After(kDestroyingSeconds, [this, finishChip] { FinishDestroying(finishChip); });
    } else {
      Unlock();
    }
    return;
  }
  // Everything is captured by value; the shared pointers keep the hit list and the context alive
  // from one step to the next.
  After(kWaveStep, [=, this] { LineWave(center, remaining, offset, step + 1, hit, context, finishChip); });
}

// Picks a colour, collects the slots that match it and sends a strike to each. The colour is the
// bomb's own if physical, else that of a coloured partner, else a random one. If the partner is a
// bomb, the strikes carry its kind and plant it where they land.
void Board::ColorBombMixing(Int2 position, Vec2 world, ItemColor ownColor, const Chip* second, int secondSlot) {
  ItemColor target = ownColor;
  if (!IsPhysicalColor(target) && second && IsColoredKind(second->kind)) target = second->color;
  if (!IsPhysicalColor(target)) target = RandomMaskColor();
  const std::optional<ChipKind> reference = second && IsBomb(second->kind) ? std::optional(second->kind) : std::nullopt;
  const int own = SlotIndex(position);
  std::vector<int> targets;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    // The two swapped slots are never targets, as StartMix removes their chips itself.
    if (!slots_[i].active || i == own || i == secondSlot) continue;
    const Slot& slot = slots_[i];
    if (second && IsColorBombKind(second->kind)) {
      // Everything that can be destroyed: what stands in the slot, a block before the chip under it.
      const BlockKind block = slot.block.kind;
      const bool isBreakable = block == BlockKind::Ice || block == BlockKind::Sandwich || block == BlockKind::Lock;
      if (slot.HasBlock() ? isBreakable : ChipIn(i) != nullptr) targets.push_back(i);
    } else if (SlotColor(i) == target) {
      targets.push_back(i);
    }
  }
  Raise({.type = BoardEvent::Type::Explosion, .at = world, .color = target, .value = 0});
  // `targets` is copied, not moved, since the loop below still walks it. All strikes share this
  // context, which lives until the last of them has landed.
  auto context = std::make_shared<HitContext>(SlotsContext(targets, HitReason::Matching));
  for (const int index : targets) {
    const Vec2 to = SlotCenter(slots_[index].position);
    // Dividing by the distance turns world units a second into shares of the way a second: a
    // target 3 units off gets 9 / 3 = 3, a third of a second. The floor of 0.5 caps this at 18 and
    // avoids a division by zero.
    Flight strike{.kind = Flight::Kind::Strike,
                  .from = world,
                  .to = to,
                  .speed = kStrikeSpeed / std::max(0.5f, engine::Length(to - world)),
                  .color = target};
    if (reference) {
      strike.carried = *reference;
      strike.onArrival = [this, index, reference, target, context] { EmitBomb(index, *reference, target, context); };
    } else {
      strike.onArrival = [this, index, context] { HitAndScore(index, *context); };
    }
    Launch(std::move(strike));
  }
}

// The emission belongs to the board, not to the bomb that sent it: the bomb is long gone when it lands.
void Board::EmitBomb(int slotIndex, ChipKind bomb, ItemColor color, std::shared_ptr<HitContext> context) {
  // Only a plain chip that stands in the open becomes the bomb; anything else, a block over a chip too, is struck.
  const Chip* chip = ChipIn(slotIndex);
  if (!chip || chip->kind != ChipKind::Simple || chip->destroying || slots_[slotIndex].HasBlock()) {
    HitAndScore(slotIndex, *context);
    return;
  }
  const int id = ReplaceChip(slotIndex, bomb, color);
  // Moves the date back by one, so that a bomb dated to the current match no longer counts as born
  // in it, which is what FindRocketTargets tests against `matchDate_`.
  chips_[id].birthDate -= 1;
  Lock();
  // Looks the bomb up by id, because it may have moved or gone during the delay, and hits it in
  // the slot where it stands now. The unlock comes first, so the lock is released in either case.
  After(kEmitDelay, [this, id, context] {
    Unlock();
    const Chip* made = FindChip(id);
    if (made && !made->destroying && made->slot >= 0) HitAndScore(made->slot, *context);
  });
}

// Returns pairs of slot index and Assess score, in slot order. `any` lets bombs in as targets;
// rockets are left out either way, and so are slots another rocket is already flying to.
std::vector<std::pair<int, int>> Board::FindRocketTargets(bool any, int ownSlot) const {
  std::vector<std::pair<int, int>> targets;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    if (!slots_[i].active || i == ownSlot || std::ranges::find(rocketStack_, i) != rocketStack_.end()) continue;
    const Chip* chip = ChipIn(i);
    if (!chip || chip->kind == ChipKind::Rocket) continue;
    if (!any && IsBomb(chip->kind)) continue;
    if (chip->destroying || chip->birthDate == matchDate_) continue;
    targets.emplace_back(i, Assess(i));
  }
  return targets;
}

void Board::RocketDestroying(const Chip& rocket) {
  const int chipId = rocket.id;
  const Vec2 from = rocket.world;
  Explode(from, 2, -30);
  std::vector<std::pair<int, int>> targets = FindRocketTargets(true, rocket.slot);
  // max_element returns the first of equal scores, so without the shuffle ties would always go to
  // the lowest slot index.
  targets = Unsort(targets, [&](int below) { return random_.Range(0, below); });
  const auto best = std::ranges::max_element(targets, [](auto& a, auto& b) { return a.second < b.second; });
  if (best == targets.end()) {
    // Nowhere to go: it bursts where it stands.
    Raise({.type = BoardEvent::Type::Explosion, .at = from, .color = rocket.color, .value = 0});
    After(kDestroyingSeconds, [this, chipId] { FinishDestroying(chipId); });
    return;
  }
  const int target = best->first;
  // Reserves the slot until landing, so that rockets launched meanwhile choose another one.
  rocketStack_.push_back(target);
  const Vec2 to = SlotCenter(slots_[target].position);
  const float distance = std::max(0.01f, engine::Length(to - from));
  DetachChip(chipId);
  RemoveChip(chipId);  // the flight carries it now, and holds its lock until it lands
  // The speed is a share of the way per second, held between 0.5 and 2. At distance 4 it falls
  // between 1.25 and 2; at distance 20 the raw 0.25 to 0.4 is raised to 0.5, so no flight drags
  // on.
  Launch({.kind = Flight::Kind::Rocket,
          .from = from,
          .to = to,
          .speed = engine::Clamp(random_.Range(5.f, 8.f) / distance, 0.5f, 2.f),
          .arc = distance,
          .spin = random_.Range(-270.f, 270.f),
          .color = rocket.color,
          .carried = ChipKind::Rocket,
          .onArrival = [this, target, to] {
            HitAndScore(target, {.reason = HitReason::Matching});
            Explode(to, 2, 20);
            std::erase(rocketStack_, target);
            Raise({.type = BoardEvent::Type::Explosion, .at = to, .color = ItemColor::Unknown, .value = 0});
            // Keeps the board locked for the length of a destruction after the landing.
            Lock();
            After(kDestroyingSeconds, [this] { Unlock(); });
          }});
  Unlock();  // the chip's own lock: the flight holds the board now
}

// Two rockets fly to as many as four targets; with any other partner a single flight leaves,
// carrying the partner's kind if that is a bomb. Bombs are not chosen as targets. With no
// candidate nothing flies, and StartMix still releases its lock.
void Board::RocketMixing(const Chip& rocket, const Chip* second, int secondSlot) {
  const ItemColor color = rocket.color;
  std::vector<std::pair<int, int>> candidates;
  for (const auto& entry : FindRocketTargets(false, rocket.slot)) {
    if (entry.first != secondSlot) candidates.push_back(entry);
  }
  candidates = Unsort(candidates, [&](int below) { return random_.Range(0, below); });
  const bool isTwoRockets = second && second->kind == ChipKind::Rocket;
  const std::optional<ChipKind> reference =
      !isTwoRockets && second && IsBomb(second->kind) ? std::optional(second->kind) : std::nullopt;
  std::vector<int> targets;
  // Takes the best candidate and removes it, so no slot is picked twice. With scores 5, 9 and 7,
  // two rockets take 9, 7 and 5 and stop at three; a single flight takes 9.
  while (std::ssize(targets) < (isTwoRockets ? 4 : 1) && !candidates.empty()) {
    const auto best = std::ranges::max_element(candidates, [](auto& a, auto& b) { return a.second < b.second; });
    targets.push_back(best->first);
    candidates.erase(best);
  }
  for (const int t : targets) rocketStack_.push_back(t);
  Explode(rocket.world, 2, -30);
  // Copied for the landing code, which runs after StartMix has removed the chip.
  const int rocketSlot = rocket.slot;
  for (const int target : targets) {
    const Vec2 to = SlotCenter(slots_[target].position);
    const float distance = std::max(0.01f, engine::Length(to - rocket.world));
    Flight flight{.kind = Flight::Kind::Rocket,
                  .from = rocket.world,
                  .to = to,
                  .speed = engine::Clamp(6.5f / distance, 0.5f, 2.f),
                  .arc = distance * 0.6f,
                  .spin = random_.Range(-270.f, 270.f),
                  .color = color,
                  .carried = reference.value_or(ChipKind::Rocket)};
    flight.onArrival = [this, target, to, rocketSlot, reference, color] {
      auto context = std::make_shared<HitContext>(SlotsContext({target, rocketSlot}, HitReason::Matching));
      const Chip* chip = ChipIn(target);
      // The same condition as in EmitBomb: a plain chip in the open turns into the carried bomb,
      // anything else takes an ordinary hit.
      if (reference && chip && chip->kind == ChipKind::Simple && !chip->destroying && !slots_[target].HasBlock()) {
        const int id = ReplaceChip(target, *reference, color);
        chips_[id].birthDate -= 1;
        Lock();
        // The planted bomb goes off a sixtieth of a second later, much sooner than one from
        // EmitBomb, and is again found by id.
        After(1.f / 60, [this, id, context] {
          Unlock();
          const Chip* made = FindChip(id);
          if (made && !made->destroying && made->slot >= 0) HitAndScore(made->slot, *context);
        });
      } else {
        HitAndScore(target, *context);
      }
      Explode(to, 2, 20);
      std::erase(rocketStack_, target);
    };
    Launch(std::move(flight));
  }
}

// Both slots must hold a chip, as the pointers are dereferenced unchecked. The chips are copied so
// that their data outlives the removal at the end. The mix is centred on the second slot.
void Board::StartMix(const BombMix& mix, int firstSlot, int secondSlot) {
  Chip first = *ChipIn(firstSlot);
  Chip second = *ChipIn(secondSlot);
  const Int2 position = slots_[secondSlot].position;
  const Vec2 at = second.world;
  ++mixesMade_;
  // Each branch releases this lock in its own way: the big explosion in its last timer, the
  // crosses at the end of LineWave, the mixable pair at once because its flights hold their own.
  Lock();
  switch (mix.mix) {
    case MixKind::BigExplosion: {
      const int score = DestroyReward(first.kind) + DestroyReward(second.kind);
      const ItemColor color = first.color;
      Explode(at, 8, 60);
      Raise({.type = BoardEvent::Type::Explosion, .at = at, .color = color, .value = 2});
      // One context for both rings: the first ring's slots, then the second's.
      std::vector<int> group;
      // The meeting cell is at distance 0, so it belongs to neither ring.
      for (const int d : {1, 2}) {
        for (int i = 0; i < std::ssize(slots_); ++i) {
          if (slots_[i].active && slots_[i].position.EightSideDistanceTo(position) == d) group.push_back(i);
        }
      }
      auto context = std::make_shared<HitContext>(SlotsContext(std::move(group), HitReason::BombExplosion));
      auto ring = [this, position, context](int d) {
        for (int i = 0; i < std::ssize(slots_); ++i) {
          if (slots_[i].active && slots_[i].position.EightSideDistanceTo(position) == d) HitAndScore(i, *context);
        }
      };
      ring(1);
      // The first ring is hit at once, the second at 0.1 s, and at 0.2 s the score is shown and
      // the board released.
      After(0.1f, [=, this] {
        ring(2);
        After(0.1f, [=, this] {
          ShowScore(SlotCenter(position), score, color, 2);
          Unlock();
        });
      });
      break;
    }
    case MixKind::CrossExplosion:
    case MixKind::WideCrossExplosion: {
      const int offset = mix.mix == MixKind::WideCrossExplosion ? 1 : 0;
      ItemColor color = IsPhysicalColor(first.color) ? first.color : second.color;
      // The value is 15 for a plain cross and 31 for a wide one: the offset sits just above the
      // four low bits.
      Raise({.type = BoardEvent::Type::Beam, .at = at, .color = color, .value = 0b1111 | (offset << 4)});
      const std::vector<Side> sides{Side::Right, Side::Top, Side::Left, Side::Bottom};
      // The context's group is what the wave reaches beyond the meeting cell.
      auto context =
          std::make_shared<HitContext>(SlotsContext(LineGroup(position, sides, offset, 1), HitReason::BombExplosion));
      // Starts at step 0, so the meeting cell is struck too, though the group above began at step
      // 1. The 0 for `finishChip` marks a mix, which makes the wave end by unlocking.
      LineWave(position, sides, offset, 0, std::make_shared<std::vector<int>>(), context, 0);
      break;
    }
    case MixKind::Mixable: {
      const bool firstMixes = MixingPriority(first.kind) > 0;
      const bool secondMixes = MixingPriority(second.kind) > 0;
      // The higher priority leads the mix. On a tie, such as two chips of the same kind, the
      // second one is the mixer.
      const bool firstIsMixer =
          firstMixes && (!secondMixes || MixingPriority(first.kind) > MixingPriority(second.kind));
      const Chip& mixer = firstIsMixer ? first : second;
      const Chip& partner = firstIsMixer ? second : first;
      if (IsColorBombKind(mixer.kind)) {
        ColorBombMixing(slots_[mixer.slot].position, mixer.world, mixer.color, &partner, partner.slot);
      } else {
        RocketMixing(mixer, &partner, partner.slot);
      }
      Unlock();
      break;
    }
  }
  // Raised after the targets are chosen, so the search in RocketMixing still compares birth dates
  // with the date before this mix.
  ++matchDate_;
  // Both chips leave at once: the mix has taken what it needs of them.
  RemoveChip(first.id);
  RemoveChip(second.id);
}

}  // namespace match3
