// Rivers carry the chips on them one cell along after each move, loop by loop; water drowns the chip on it.
#include <algorithm>

#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kDrownSeconds = 0.6f;
constexpr float kSwimSeconds = 0.3f;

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
  // Each chip swims on a straight line to the next cell; nothing falls into or out of a river meanwhile.
  if (!swims_.empty()) StepRivers(1);  // the last turn's swim ends where it was going
  swimT_ = 0;
  for (size_t i = 0; i < moving.size(); ++i) {
    const int target = RiverTarget(moving[i]);
    swims_.push_back({carried[i], SlotCenter(slots_[moving[i]].position), SlotCenter(slots_[target].position)});
    SetChip(target, carried[i]);
  }
  Lock();
  StepRivers(0);
  return true;
}

void Board::StepRivers(float dt) {
  if (swims_.empty()) return;
  swimT_ += dt / kSwimSeconds;
  const float t = std::min(swimT_, 1.f);
  for (const Swim& swim : swims_) {
    const auto it = chips_.find(swim.chip);
    if (it == chips_.end() || it->second.slot < 0) continue;
    it->second.local = engine::Lerp(swim.from, swim.to, t) - SlotCenter(slots_[it->second.slot].position);
    it->second.velocity = 0;
  }
  if (swimT_ < 1) return;
  swims_.clear();
  Unlock();
}

bool Board::IsSwimming(int chipId) const {
  return std::ranges::any_of(swims_, [&](const Swim& swim) { return swim.chip == chipId; });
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
