/*
 * Reads the ring size and the level presets, refusing rows that ask for more balls than there are
 * free parts, and maps any level number to a preset.
 */
#include "minigames/arcade/slime_hit/level_table.hpp"

namespace slime_hit {

LevelTable LevelTable::Read(const Data& table, int mostAttempts) {
  const int countParts = table["countParts"].IntIn(3, 60);
  table["presets"].Require(table["presets"].Size() > kLoopStart, "too few for the levels past the list to go round");
  return {countParts, table["presets"].Map([&](const Data& row) {
            const int attempts = row[0].IntIn(1, mostAttempts), hitted = row[1].IntIn(0, countParts);
            row.Require(attempts + hitted <= countParts, "more balls than free parts");
            return SlimeHit_ColorsController_LevelGenerator{attempts, hitted};
          })};
}

// With 120 presets, num 119 is the last one, 120 goes back to 105, and 127 gives 105 + 22 % 15 =
// 112.
int LevelTable::PresetIndex(int num) const {
  const int count = std::ssize(presets);
  return num < count ? num : kLoopStart + (num - kLoopStart) % (count - kLoopStart);
}

}  // namespace slime_hit
