#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/color.hpp"

namespace engine {

// A colour in a byte a channel, as pictures and vertices store it.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color32(const Color& color)
      : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  bool operator==(const Color32&) const = default;

  static constexpr uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::min(1.0f, std::max(0.0f, channel)) * 255 + 0.5f);
  }
};

}  // namespace engine
