// The board's directions and integer coordinates, with the text forms that level files and saved sessions use.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace match3 {

// Counter-clockwise from Right, 45 degrees a step. Straight sides are even.
enum class Side : int8_t { Null = -1, Right = 0, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

inline constexpr std::array kAllSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                      Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array kStraightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array kSlantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

// (side + steps) mod 8, in 0..7; negative steps turn clockwise. Null stays Null.
constexpr Side RotateSide(Side side, int steps) {
  if (side == Side::Null) return Side::Null;
  return static_cast<Side>(((static_cast<int>(side) + steps) % 8 + 8) % 8);
}
constexpr Side MirrorSide(Side side) { return RotateSide(side, 4); }
constexpr bool IsStraight(Side side) { return side != Side::Null && static_cast<int>(side) % 2 == 0; }
// The side's name as level files write it: "Right", "TopRight" and so on.
constexpr std::string_view SideName(Side side) {
  constexpr std::string_view kNames[] = {"Right", "TopRight",   "Top",    "TopLeft",
                                         "Left",  "BottomLeft", "Bottom", "BottomRight"};
  return side == Side::Null ? "Null" : kNames[static_cast<int>(side)];
}
constexpr float ToAngle(Side side) { return side == Side::Null ? 0.f : 45.f * static_cast<float>(side); }

struct Int2 {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(Int2, Int2) = default;
  friend constexpr auto operator<=>(Int2 a, Int2 b) { return a.y != b.y ? a.y <=> b.y : a.x <=> b.x; }
  constexpr Int2 operator+(Int2 o) const { return {x + o.x, y + o.y}; }
  constexpr Int2 operator-(Int2 o) const { return {x - o.x, y - o.y}; }
  constexpr Int2 operator*(int k) const { return {x * k, y * k}; }
  constexpr int FourSideDistanceTo(Int2 o) const { return Abs(x - o.x) + Abs(y - o.y); }
  constexpr int EightSideDistanceTo(Int2 o) const { return Max(Abs(x - o.x), Abs(y - o.y)); }

  // "(x, y)"
  std::string ToString() const;
  // Any "(int,int)" in the text, blanks allowed after the comma. Throws std::invalid_argument.
  static Int2 Parse(std::string_view text);

 private:
  static constexpr int Abs(int v) { return v < 0 ? -v : v; }
  static constexpr int Max(int a, int b) { return a < b ? b : a; }
};

constexpr Int2 ToInt2(Side side) {
  constexpr int8_t xs[] = {1, 1, 0, -1, -1, -1, 0, 1};
  constexpr int8_t ys[] = {0, 1, 1, 1, 0, -1, -1, -1};
  if (side == Side::Null) return {};
  return {xs[static_cast<int>(side)], ys[static_cast<int>(side)]};
}
constexpr Int2 operator+(Int2 p, Side side) { return p + ToInt2(side); }
constexpr Int2 operator-(Int2 p, Side side) { return p - ToInt2(side); }

// A coordinate in three dimensions, with the same text form: "(x, y, z)".
struct Int3 {
  int x = 0;
  int y = 0;
  int z = 0;

  friend constexpr bool operator==(Int3, Int3) = default;
  constexpr Int3 operator+(Int3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Int3 operator-(Int3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Int3 operator*(int k) const { return {x * k, y * k, z * k}; }
  friend constexpr Int3 operator*(int k, Int3 p) { return p * k; }

  static const Int3 zero, right, up, left, down, forward, back, one;

  std::string ToString() const;
  // Any "(int,int,int)" in the text, blanks allowed after each comma. Throws std::invalid_argument.
  static Int3 Parse(std::string_view text);
};
inline constexpr Int3 Int3::zero{0, 0, 0}, Int3::right{1, 0, 0}, Int3::up{0, 1, 0}, Int3::left{-1, 0, 0},
    Int3::down{0, -1, 0}, Int3::forward{0, 0, 1}, Int3::back{0, 0, -1}, Int3::one{1, 1, 1};

// An integer rectangle whose bounds are inclusive.
struct Area {
  Int2 position;
  Int2 size;

  constexpr int Left() const { return position.x; }
  constexpr int Down() const { return position.y; }
  constexpr int Right() const { return position.x + size.x - 1; }
  constexpr int Up() const { return position.y + size.y - 1; }
  constexpr bool Includes(Int2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Down() && p.y <= Up(); }
  constexpr bool Includes(const Area& a) const {
    return Includes(a.position) && Includes(a.position + a.size - Int2{1, 1});
  }
  constexpr bool Intersects(const Area& a) const {
    return a.Left() <= Right() && Left() <= a.Right() && a.Down() <= Up() && Down() <= a.Up();
  }
  friend constexpr bool operator==(const Area&, const Area&) = default;
  // Row by row, from the bottom.
  std::vector<Int2> GetPoints() const;
  std::string ToString() const;
};

struct IntRange {
  int min = 0;
  int max = 0;
  constexpr int Count() const { return (max > min ? max - min : min - max) + 1; }
  constexpr bool IsInRange(int v) const { return v >= min && v <= max; }
  // "(min,max)"
  std::string ToString() const;
  // Digits only, no blanks and no signs. Throws std::invalid_argument.
  static IntRange Parse(std::string_view text);
};

}  // namespace match3

template <>
struct std::hash<match3::Int2> {
  size_t operator()(match3::Int2 p) const noexcept {
    return std::hash<int64_t>{}((static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y));
  }
};
