// The board's door for boosters and tutorials: while a booster plays, the board stands in Booster mode and takes its
// hits; when it ends, the board falls, refills and matches as after a move.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {

// Lets callers outside the match rules hit, recolour, replace and sprinkle chips. BeginBooster
// succeeds only while the board is playing, in Wait and with no swap under way, and EndBooster
// does nothing unless the mode is still Booster. The calls that take a cell turn it into a slot
// index and do nothing where there is no slot. AddChips works through delayed tasks under a lock,
// and ProvideChips counts its providers down to such a drop.
bool Board::BeginBooster() {
  if (!isPlaying_ || mode_ != PlayingMode::Wait || swap_) return false;
  EnterMode(PlayingMode::Booster);
  return true;
}

void Board::EndBooster() {
  if (mode_ == PlayingMode::Booster) EnterMode(PlayingMode::Gravity);
}

int Board::StrikeCell(Int2 cell) {
  const int slot = SlotIndex(cell);
  if (slot < 0) return 0;
  return HitAndScore(slot, {});
}

void Board::AddMoves(int count) {
  moves_ += count;
  eachMoveReaction_ = moves_;  // the level's reactions count moves from here
}

void Board::Repaint(Int2 cell, ItemColor color) {
  Chip* chip = ChipIn(SlotIndex(cell));
  if (!chip || chip->destroying || !IsColoredKind(chip->kind) || !IsPhysicalColor(color)) return;
  chip->color = color;
  Raise({.type = BoardEvent::Type::ChipAdded, .chip = chip->id, .at = chip->world, .color = color});
}

bool Board::PlaceChip(Int2 cell, ChipKind kind) {
  const int slot = SlotIndex(cell);
  const Chip* chip = ChipIn(slot);
  if (!chip || chip->destroying) return false;
  // Unknown lets ReplaceChip hand on the old chip's physical colour.
  ReplaceChip(slot, kind, ItemColor::Unknown);
  return true;
}

void Board::AddChips(const std::vector<ChipKind>& protoforms, int count, IntRange chipsCount) {
  if (protoforms.empty()) return;
  if (count < 0) count = random_.Range(chipsCount.min, chipsCount.max + 1);
  if (count <= 0) return;
  Lock();
  for (int i = 0; i < count; ++i) {
    // The tasks start 0.1 s apart, so three chips come at 0, 0.1 and 0.2 s. Each task looks for
    // plain chips when it runs, not when it is booked, and the last one gives the lock back even
    // if it found none.
    After(0.1f * static_cast<float>(i), [this, protoforms, isLast = i + 1 == count] {
      std::vector<int> plain;
      for (int s = 0; s < std::ssize(slots_); ++s) {
        const Chip* chip = ChipIn(s);
        if (slots_[s].active && !slots_[s].HasBlock() && chip && chip->kind == ChipKind::Simple && !chip->destroying) {
          plain.push_back(s);
        }
      }
      if (!plain.empty()) {
        const int id = ReplaceChip(random_.Pick(plain), random_.Pick(protoforms), ItemColor::Unknown);
        // Hit passes over a chip whose birth date is not before matchDate_, so the newcomer
        // survives the current step.
        chips_[id].birthDate = matchDate_;
      }
      if (isLast) Unlock();
    });
  }
}

void Board::AddReaction(ChipsProvider provider) {
  provider.moves = random_.Range(provider.movesPeriod.min, provider.movesPeriod.max + 1);
  providers_.push_back(std::move(provider));
}

bool Board::ProvideChips() {
  bool isDropping = false;
  for (ChipsProvider& provider : providers_) {
    if (--provider.moves > 0) continue;
    provider.moves = random_.Range(provider.movesPeriod.min, provider.movesPeriod.max + 1);
    AddChips(provider.protoforms, 2, provider.chipsCount);
    isDropping = true;
  }
  return isDropping;
}

bool Board::IsAnyChipFalling() const {
  return std::ranges::any_of(chips_, [](const auto& entry) { return entry.second.falling; });
}

}  // namespace match3
