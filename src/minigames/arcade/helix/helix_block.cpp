/*
 * Acts on a ring as a whole by passing each call on to its parts. A ring is thrown either when the
 * ball has passed it or when it is smashed, and both ways end in HelixGame::BlockWasThrow.
 */
#include "minigames/arcade/helix/helix_block.hpp"

#include "engine/core/guard.hpp"
#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "minigames/arcade/helix/helix_game.hpp"
#include "minigames/arcade/helix/helix_part.hpp"

namespace helix {

void HelixBlock::ChangeColor(Color color) {
  for (const auto& part : partsInBlock) part->ChangeColor(color);
  throwEffect->startColor = color;
}

void HelixBlock::ThrowBlock(bool isImmortalDestroy) {
  // A smashed ring stays in the game's list until the ball has passed it, and is then thrown
  // again. The flag keeps it from being paid twice.
  if (std::exchange(isThrow, true)) return;
  HelixGame& game = *HelixGame::Instance;
  // Leaves the stretched column, but still turns with the tower.
  node->SetParent(game.rotateObject);
  for (const auto& part : partsInBlock) part->ThrowPart(isImmortalDestroy);
  node->Destroy(timeDestroy);
  if (isImmortalDestroy) throwEffect->node->SetActive(true);
  game.BlockWasThrow(isImmortalDestroy);
}

void HelixBlock::SecondChanceWasActivated() {
  for (const auto& part : partsInBlock) Guarded([&] { part->SecondChanceWasActivated(); });
}

Handle<HelixPart> HelixBlock::RandomSafePart() const {
  // Works on a copy, since the ring still needs its deadly parts.
  std::vector<Handle<HelixPart>> safe = partsInBlock;
  std::erase_if(safe, [](const Handle<HelixPart>& part) { return part->isDeath; });
  return safe.empty() ? nullptr : Random::Pick(safe);
}

}  // namespace helix
