#include "economy/locked_items/lia_item_data.hpp"

#include <algorithm>
#include <array>

namespace economy {

namespace {

constexpr auto kNames = std::to_array<std::string_view>({"Mode3", "Slime", "MakeItem", "Maze", "Helix", "PaintPop",
                                                         "SlimeRoad", "SR", "HG", "PinPull", "Pinball", "JellySlice",
                                                         "SlimeShop", "MiniGamesItem", "SlimeCategory"});
static_assert(kNames.size() == static_cast<size_t>(LIA_ItemType::SlimeCategory) + 1);

}  // namespace

std::string_view NameOf(LIA_ItemType type) { return kNames.at(static_cast<size_t>(type)); }

std::optional<LIA_ItemType> ItemTypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<LIA_ItemType>(found - kNames.begin());
}

bool HasCategories(LIA_ItemType type) {
  using enum LIA_ItemType;
  return type == Slime || type == MakeItem || type == SlimeRoad || type == SR || type == HG || type == PinPull;
}

}  // namespace economy
