#pragma once

#include <string>

#include "economy/locked_items/lia_item_data.hpp"

namespace economy {

// Present while the item is new.
inline std::string ItemBadgeKey(int lockIndex) { return "LIA_Indicator_Item_" + std::to_string(lockIndex); }

// The count of a kind's new items; 0 or 1 for a kind that counts them by category, and for a sum.
inline std::string KindBadgeKey(LIA_ItemType kind) { return "LIA_Indicator_" + std::string(NameOf(kind)); }

// The count of new items in one tab.
inline std::string CategoryBadgeKey(LIA_ItemType kind, OptimItemInfo_Category category) {
  if (category == OptimItemInfo_Category::None) return KindBadgeKey(kind) + "_None";
  return KindBadgeKey(kind) + "_Category" + std::to_string(static_cast<int>(category) + 1);
}

}  // namespace economy
