// A colour by hue, saturation and brightness, each 0..1, for the shifts and blends that are easier to say that way.
#pragma once

#include <string>

#include "engine/core/color.hpp"

namespace match3 {

struct HSBColor {
  float h = 0, s = 0, b = 0, a = 1;

  constexpr HSBColor() = default;
  constexpr HSBColor(float h, float s, float b, float a = 1) : h(h), s(s), b(b), a(a) {}
  explicit HSBColor(engine::Color color) : HSBColor(FromColor(color)) {}

  static HSBColor FromColor(engine::Color color);
  engine::Color ToColor() const;
  // The hue goes the short way round; a grey or a black takes the other's hue, which it has none of its own.
  static HSBColor Lerp(HSBColor from, HSBColor to, float t);
  // "H:0.5 S:1 B:1"
  std::string ToString() const;
};

}  // namespace match3
