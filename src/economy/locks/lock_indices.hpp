#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

namespace economy {

// A block of lock indices that belongs to one list or game. An index names saved data
// ("lockitem_" + index), so a block never moves and an item keeps its place in it.
struct LockRange {
  std::string_view name;
  int first;
  int count;

  // The lock index of the owner's item number `item`.
  constexpr int operator[](int item) const {
    if (item < 0 || item >= count) throw std::out_of_range("lock index outside its range");
    return first + item;
  }
  constexpr bool Contains(int index) const { return index >= first && index < first + count; }
};

namespace locks {

inline constexpr LockRange kHubSlimes{"hub_slimes", 0, 2000};
inline constexpr LockRange kMaker{"maker", 2000, 1000};
inline constexpr LockRange kPaint{"paint", 3000, 200};
inline constexpr LockRange kJellySlice{"jelly_slice", 3200, 400};
inline constexpr LockRange kColorRoad{"color_road", 3600, 400};
inline constexpr LockRange kSlimeRoad{"slime_road", 4000, 400};
inline constexpr LockRange kHelix{"helix", 4400, 400};
inline constexpr LockRange kPaintPop{"paint_pop", 4800, 400};
inline constexpr LockRange kSlimeHit{"slime_hit", 5200, 400};
inline constexpr LockRange kMaze{"maze", 5600, 400};
inline constexpr LockRange kHalfGlass{"half_glass", 6000, 400};
inline constexpr LockRange kPullPin{"pull_pin", 6400, 400};
inline constexpr LockRange kFlipper{"flipper", 6800, 400};
inline constexpr LockRange kMatch3{"match3", 7200, 400};
inline constexpr LockRange kPopIt{"pop_it", 7600, 400};
inline constexpr LockRange kSlimeShop{"slime_shop", 8000, 1000};
inline constexpr LockRange kIce{"ice", 9000, 400};
inline constexpr LockRange kFluid{"fluid", 9400, 400};
inline constexpr LockRange kTracing{"tracing", 9800, 400};
inline constexpr LockRange kGifts{"gifts", 10200, 400};
inline constexpr LockRange kStretch{"stretch", 13000, 400};
inline constexpr LockRange kDeveloper{"developer", 90000, 400};
// A hundred for each game that takes the player's slimes.
inline constexpr LockRange kSlimeSlots{"slime_slots", 3850000, 10000};

inline constexpr std::array kAll{kHubSlimes, kMaker,    kPaint,    kJellySlice, kColorRoad, kSlimeRoad,
                                 kHelix,     kPaintPop, kSlimeHit, kMaze,       kHalfGlass, kPullPin,
                                 kFlipper,   kMatch3,   kPopIt,    kSlimeShop,  kIce,       kFluid,
                                 kTracing,   kGifts,    kStretch,  kDeveloper,  kSlimeSlots};

}  // namespace locks
}  // namespace economy
