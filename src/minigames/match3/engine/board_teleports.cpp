// What sends chips elsewhere than down: anti-gravity's own directions, teleports, and the generators that draw from
// a weighted list of their own.
#include <algorithm>

#include "minigames/match3/core/urandom.hpp"
#include "minigames/match3/engine/board_parts.hpp"

namespace match3 {
namespace {

constexpr float kTeleportDelay = 0.15f;

}  // namespace

void Board::SetUpGravityExtensions() {
  const LevelExtension* gravity = design_.FindExtension(kAntiGravitation);
  if (!gravity) return;
  // A cell without a record keeps no direction at all: nothing falls out of it.
  for (Slot& slot : slots_) {
    slot.falling.clear();
    const auto record =
        std::ranges::find_if(gravity->slots, [&](const SlotExtension& s) { return s.coord == slot.position; });
    if (record == gravity->slots.end()) continue;
    for (const Side side : kStraightSides) {
      const LevelParameter* on = FindParam(record->parameters, SideName(side));
      if (on && on->Int() == 1) slot.falling.emplace_back(side, -1);
    }
  }
}

bool Board::IsTeleportReady(int slotIndex) const {
  const Slot& slot = slots_[slotIndex];
  if (slot.teleport < 0) return false;
  const Slot& target = slots_[slot.teleport];
  const Chip* chip = ChipIn(slotIndex);
  return chip && !chip->destroying && target.chip == 0 && !slot.HasBlock() && !target.HasBlock();
}

void Board::StepTeleports() {
  if (!isPlaying_ || mode_ != PlayingMode::Gravity) return;
  for (int i = 0; i < std::ssize(slots_); ++i) {
    Slot& slot = slots_[i];
    if (!IsTeleportReady(i) || time_ - slot.teleportedAt < kTeleportDelay) continue;
    slot.teleportedAt = time_;
    Chip& chip = *ChipIn(i);
    // Only a chip that has come to rest in the cell goes.
    if (engine::SqrLength(chip.local) > kSlotOffset * kSlotOffset / 6) continue;
    const int target = slot.teleport;
    SetChip(target, chip.id);
    chip.world = SlotCenter(slots_[target].position);
    chip.local = Vec2(0);
    chip.velocity = 0;
    chip.toLand = true;
  }
}

bool Board::GenerateExtended(int slotIndex) {
  const std::vector<GeneratorCase>& cases = cases_[slotIndex];
  if (cases.empty()) return false;
  const auto weight = [](const GeneratorCase& c) { return c.weight; };
  float total = 0;
  for (const GeneratorCase& c : cases) total += weight(c);
  const std::optional<size_t> picked = PickByWeight(cases, weight, random_.Value() * total);
  if (!picked) return false;
  const GeneratorCase* chosen = &cases[*picked];
  const std::optional<ChipKind> kind = ChipKindByName(chosen->content.name);
  if (!kind) return false;
  // A colour of the design plays through the level's colours; none, or one beyond them, is any of them.
  ItemColor color = ItemColor::Unknown;
  if (const LevelParameter* wanted = FindParam(chosen->content.parameters, "color");
      wanted && wanted->Int() >= 0 && wanted->Int() < std::ssize(colorMask_)) {
    color = colorMask_[wanted->Int()];
  }
  const int id = AddChip(*kind, color, slotIndex);
  if (const LevelParameter* layer = FindParam(chosen->content.parameters, "layer");
      layer && *kind == ChipKind::Dynamite) {
    chips_[id].layer = std::max(1, layer->Int());
  }
  return true;
}

}  // namespace match3
