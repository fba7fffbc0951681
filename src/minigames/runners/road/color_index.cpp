#include "minigames/runners/road/color_index.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace runners {

// The empty list is ruled out first, so the random draw below has at least one entry to choose.
int CheckedColorIndex(int index, int count) {
  if (count <= 0) return -1;
  if (index >= 0 && index < count) return index;
  engine::Log::Error("Wrong Color Index");
  return engine::Random::Range(0, count);
}

}  // namespace runners
