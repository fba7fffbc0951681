// The board's door for boosters and tutorials: while a booster plays, the board stands in Booster mode and takes its
// hits; when it ends, the board falls, refills and matches as after a move.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {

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
  ReplaceChip(slot, kind, ItemColor::Unknown);
  return true;
}

bool Board::IsAnyChipFalling() const {
  return std::ranges::any_of(chips_, [](const auto& entry) { return entry.second.falling; });
}

}  // namespace match3
