// The things the match-three player holds: boosters, extra moves, spins.
#pragma once

#include <optional>
#include <string_view>

namespace match3 {

// The values have gaps (2 to 10, 14 to 100), so one can't serve as an index into kAllItemIDs: spin
// is 14 but stands at index 7.
enum class ItemID {
  coin = 0,
  life = 1,
  lifeslot = 2,
  extramoves = 10,
  paint = 11,
  surprise = 12,
  pearl = 13,
  spin = 14,
  glove = 100,
  firework = 101,
  tornado = 102,
};

// Kept by hand: a new ItemID must be added here too, or loops over the list miss it.
inline constexpr ItemID kAllItemIDs[] = {ItemID::coin,  ItemID::life,     ItemID::lifeslot, ItemID::extramoves,
                                         ItemID::paint, ItemID::surprise, ItemID::pearl,    ItemID::spin,
                                         ItemID::glove, ItemID::firework, ItemID::tornado};

std::string_view ItemName(ItemID id);
std::optional<ItemID> ItemByValue(int value);

}  // namespace match3
