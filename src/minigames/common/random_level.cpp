/*
 * Plays levels in order and then from a stored draw, so a level keeps its template across calls
 * until Forget clears it.
 */
#include "minigames/common/random_level.hpp"

#include "engine/core/random.hpp"
#include "engine/store/store.hpp"

namespace minigames {
namespace {

using namespace engine;

constexpr int kNoneDrawn = -1;

}  // namespace

int RandomLevel::TemplateFor(int level) const {
  if (level <= lastInOrder) return level;
  int drawn = Store::GetInt(key, kNoneDrawn);
  // This catches kNoneDrawn too, which is below 1.
  if (drawn < 1 || drawn > templateCount) {
    drawn = Random::Range(firstDrawn, endOfDrawn);
    Store::SetInt(key, drawn);
  }
  return drawn;
}

void RandomLevel::Forget() const { Store::SetInt(key, kNoneDrawn); }

}  // namespace minigames
