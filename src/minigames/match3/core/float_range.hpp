// A span of floats with the text form that level files and designer data write: "(min,max)".
#pragma once

#include <string>
#include <string_view>

namespace match3 {

struct FloatRange {
  float min = 0;
  float max = 0;

  constexpr float Interval() const { return max > min ? max - min : min - max; }
  constexpr float Count() const { return Interval() + 1; }
  constexpr bool IsInRange(float v) const { return v >= min && v <= max; }
  // min + t x (max - min); a negative t counts as 0, a t past 1 reaches past max.
  constexpr float Lerp(float t) const { return min + (t < 0 ? 0 : t) * (max - min); }
  friend constexpr bool operator==(const FloatRange&, const FloatRange&) = default;

  // "(min,max)", each number as short as it reads back.
  std::string ToString() const;
  // Each number is optional digits, an optional point and digits: no sign, no blanks. Throws std::invalid_argument.
  static FloatRange Parse(std::string_view text);
};

}  // namespace match3
