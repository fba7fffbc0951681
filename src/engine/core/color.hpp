/*
 * A plain value type for colours, with conversions from bytes, hex numbers, text and HSV, and
 * arithmetic by channel. The factories build on each other: Hex splits its number and passes the
 * parts to Bytes, which scales them to floats. Nothing here clamps a channel, so sums and products
 * may leave 0..1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace engine {

// Channels are 0..1, as they are shown; alpha is not premultiplied. The default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Hex(0xff8000) yields the bytes 255, 128 and 0; bits above the lowest 24 are dropped.
    return Bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff).WithAlpha(alpha);
  }
  // "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);
  static Color FromHsv(float hue, float saturation, float value);  // each 0..1

  Vec3 ToHsv() const;
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Alpha is scaled too: kWhite * 0.5f is half transparent, not an opaque grey.
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace engine
