// Rivers carry the chips on them one cell along after each move, loop by loop; water drowns the chip on it.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kDrownSeconds = 0.6f;

}  // namespace

int Board::RiverTarget(int slotIndex) const {
  const Slot& slot = slots_[slotIndex];
  if (!slot.river || slot.HasBlock()) return -1;
  const int next = Neighbour(slotIndex, *slot.river);
  if (next < 0 || !slots_[next].river || slots_[next].HasBlock()) return -1;
  return next;
}

// Only closed loops move: a river that leads out of a loop, into an empty river or off the rivers moves nothing.
bool Board::MoveRivers() {
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    const Chip* chip = ChipIn(i);
    if (slots_[i].river && slots_[i].active && !slots_[i].HasBlock() && chip && !chip->destroying) {
      candidates.push_back(i);
    }
  }
  std::vector<int> moving, path;
  int current = -1;
  while (!candidates.empty() || current >= 0) {
    if (current < 0) {
      current = candidates.front();
      candidates.erase(candidates.begin());
      path = {current};
      continue;
    }
    const int next = RiverTarget(current);
    if (const auto it = std::ranges::find(candidates, next); next >= 0 && it != candidates.end()) {
      candidates.erase(it);
      path.push_back(next);
      current = next;
      continue;
    }
    if (next >= 0 && std::ranges::find(path, next) != path.end()) {
      // The loop may close on a river part of the way along: only the loop itself moves.
      const auto start = std::ranges::find(path, next);
      moving.insert(moving.end(), start, path.end());
    }
    path.clear();
    current = -1;
  }
  if (moving.empty()) return false;
  Raise({.type = BoardEvent::Type::Obstacle,
         .at = SlotCenter(slots_[moving.front()].position),
         .value = moving.front(),
         .name = "Splash"});
  std::vector<int> carried;
  for (const int river : moving) {
    carried.push_back(slots_[river].chip);
    DetachChip(slots_[river].chip);
  }
  // Each chip keeps its place and glides on to the next cell as the board falls.
  for (size_t i = 0; i < moving.size(); ++i) SetChip(RiverTarget(moving[i]), carried[i]);
  return true;
}

bool Board::DrownChips() {
  std::vector<int> drowned;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    Chip* chip = ChipIn(i);
    if (!slots_[i].water || !slots_[i].active || slots_[i].HasBlock() || !chip || chip->destroying) continue;
    Raise({.type = BoardEvent::Type::Obstacle, .at = SlotCenter(slots_[i].position), .value = i, .name = "Drop"});
    // It shrinks away: no score, and no goal counts it.
    chip->destroying = true;
    chip->destroyAge = 0;
    drowned.push_back(chip->id);
  }
  if (drowned.empty()) return false;
  Lock();
  After(kDrownSeconds, [this, drowned] {
    Unlock();
    for (const int id : drowned) RemoveChip(id);
  });
  return true;
}

}  // namespace match3
