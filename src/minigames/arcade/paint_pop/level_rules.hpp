// The arithmetic of a level's layout. `level` counts from 0 throughout.
#pragma once

#include <vector>

#include "engine/core/random.hpp"
#include "minigames/common/spinner.hpp"

namespace paint_pop {

using namespace engine;

int GetCountDisksInLevel(int level);
// Segments in a wall, 1..4.
int GetCountPartsWall(int level);
// A segment is narrower than this, 1..5, but at least one part wide.
int GetMaxWidthWall(int level);

// Three of the widest segments leave room for a fourth.
inline constexpr int kFewestWallParts = 14;

// Which of a wall's parts are in use, once `countParts` segments lie on it. The last part never is.
std::vector<bool> DrawSegments(int wallParts, int countParts, int maxWidth);

// assets/paint_pop/walls.json. What would keep a draw from ending is refused.
struct WallTable {
  int wallParts = 0;
  std::vector<minigames::RotationPreset> presets;
  Vec2 easyRot, mediumRot, hardRot;  // ranges of preset numbers

  static WallTable Read(const Data& table);

  int GetRotationPresetIndex(int level) const;
};

}  // namespace paint_pop
