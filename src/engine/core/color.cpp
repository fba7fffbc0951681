/*
 * Converts colours between hex text, RGB channels and hue, saturation and value. Malformed text
 * gives an empty result instead of a default colour.
 */
#include "engine/core/color.hpp"

#include <algorithm>
#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return {};
  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so "12345g" fails although its first digits are valid.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return {};
  return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 0xff) / 255.f);
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float offset) {
    // Hue 0 gives red k = 5 and the full value, while green (3) and blue (1) lose value *
    // saturation.
    const float k = Repeat(offset + hue * 6, 6);
    return value - value * saturation * Clamp01(std::min(k, 4 - k));
  };
  return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
  const float high = std::max({r, g, b});
  const float spread = high - std::min({r, g, b});
  // A grey has no hue, and returning here avoids dividing by a zero spread.
  if (spread <= 0 || high <= 0) return {0, 0, high};
  const float sixths = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
  return {Repeat(sixths / 6, 1), spread / high, high};
}

}  // namespace engine
