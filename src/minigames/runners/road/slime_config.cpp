/*
 * Counts a level's pieces by adding up the platforms of its roads.
 */
#include "minigames/runners/road/slime_config.hpp"

namespace runners {

int SlimeConfig::PlatformCount() const {
  int count = 0;
  for (const Road& road : roads) count += static_cast<int>(road.platforms.size());
  return count;
}

}  // namespace runners
