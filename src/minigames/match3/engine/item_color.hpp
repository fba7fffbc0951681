// The colour model that every piece of the board shares.
#pragma once

#include <array>
#include <cstdint>

namespace match3 {

enum class ItemColor : int16_t {
  Red = 0,
  Green = 1,
  Blue = 2,
  Yellow = 3,
  Purple = 4,
  Orange = 5,
  Unknown = 100,  // nothing decided yet; also the colour of an empty slot
  Uncolored = 101,
  Universal = 102,  // matches every colour
};

inline constexpr int kPhysicalColorCount = 6;
inline constexpr std::array kPhysicalColors{ItemColor::Red,    ItemColor::Green,  ItemColor::Blue,
                                            ItemColor::Yellow, ItemColor::Purple, ItemColor::Orange};

constexpr bool IsPhysicalColor(ItemColor c) { return static_cast<int>(c) < 100; }
constexpr bool IsColored(ItemColor c) { return IsPhysicalColor(c) || c == ItemColor::Unknown; }
constexpr bool IsMatchableColor(ItemColor c) { return IsPhysicalColor(c) || c == ItemColor::Universal; }
constexpr bool IsMatchWith(ItemColor a, ItemColor b) {
  return IsMatchableColor(a) && IsMatchableColor(b) &&
         (a == b || a == ItemColor::Universal || b == ItemColor::Universal);
}

}  // namespace match3
