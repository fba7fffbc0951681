#pragma once

#include "economy/badges/lia_indicators.hpp"
#include "engine/core/math.hpp"

// The "new" badges that lead from the hub to a prize of the slot machine. Each goes on the top right corner of a
// control that has its size already, and looks after itself.

namespace economy {

// "badge/item". Give it its item with Show, and call Clear when the player uses the item.
Handle<LIA_IndicatorItem> AddItemBadge(Handle<Node> cell);
// "badge/category".
Handle<LIA_IndicatorCategory> AddCategoryBadge(Handle<Node> tab, LIA_ItemType kind, OptimItemInfo_Category category);
// "badge/list": on the way into a list, a game or its shop.
Handle<LIA_IndicatorSelect> AddListBadge(Handle<Node> entry, LIA_ItemType kind);
// "badge/games": lit by an item of any mini-game.
Handle<LIA_IndicatorMinigames> AddGamesBadge(Handle<Node> entry);

}  // namespace economy
