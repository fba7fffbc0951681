#pragma once

#include <string>
#include <vector>

#include "economy/locked_items/locked_items_assistant.hpp"

namespace economy {

// The items of the games' shops that start locked, which the slot machine gives away. They are gathered from the
// tables under shops/ by `slime-design shop-prizes` into this file, so that no table is read at start; a test fails
// when the file no longer matches the tables.
inline constexpr const char* kShopPrizesPath = "economy/shop_prizes";

// The file's text for these tables, by resource path, in their order.
std::string WriteShopPrizes(const std::vector<std::string>& tables);
// The file's shops, each with its items. A picture that is missing leaves its item without one.
std::vector<LIA_SettingsData> ReadShopPrizes();

}  // namespace economy
