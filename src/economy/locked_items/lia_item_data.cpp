/*
 * Ties each kind of item to its text name, in both directions, and tells which kinds have
 * categories.
 */
#include "economy/locked_items/lia_item_data.hpp"

#include "engine/core/enum_names.hpp"

namespace economy {

namespace {

constexpr auto kNames = engine::MakeEnumNames<LIA_ItemType>(
    {"Mode3", "Slime", "MakeItem", "Maze", "Helix", "PaintPop", "SlimeRoad", "SR", "HG", "PinPull", "Pinball",
     "JellySlice", "SlimeShop", "MiniGamesItem", "SlimeCategory"});
// SlimeCategory must stay the last kind, since its value plus one is taken as the count: 14 + 1
// matches the fifteen names.
static_assert(kNames.All().size() == static_cast<size_t>(LIA_ItemType::SlimeCategory) + 1);

}  // namespace

std::string_view NameOf(LIA_ItemType type) { return kNames[type]; }

std::optional<LIA_ItemType> ItemTypeNamed(std::string_view name) { return kNames.Find(name); }

bool HasCategories(LIA_ItemType type) {
  using enum LIA_ItemType;
  return type == Slime || type == MakeItem || type == SlimeRoad || type == SR || type == HG || type == PinPull;
}

}  // namespace economy
