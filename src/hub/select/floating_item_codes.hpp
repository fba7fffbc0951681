// What the one number that a slime has for its floating items stands for.
#pragma once

#include <vector>

namespace hub {

inline constexpr int kNoItems = -1;

// How many items make an ordinary helping.
struct ItemCounts {
  int items2d = 40;
  int items3d = 30;
};

struct FloatingItems {
  int num = 0;  // for SwimmingObjectsController::SetItem
  bool is2d = true;
  std::vector<int> batches;  // the counts to create; none for a slime without items

  bool operator==(const FloatingItems&) const = default;
};

// The two codings differ: a cell's 3D items begin at 110, those of a player's slime at 100.
FloatingItems ItemsOfListCell(int itemsNum, ItemCounts counts);
FloatingItems ItemsOfUserSlime(int code, ItemCounts counts);

}  // namespace hub
