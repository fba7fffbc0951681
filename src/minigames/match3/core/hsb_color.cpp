/*
 * Converts engine colours by way of their HSV form and blends two colours there, mixing alpha
 * along with the rest.
 */
#include "minigames/match3/core/hsb_color.hpp"

#include <fmt/format.h>

#include <cmath>

namespace match3 {

HSBColor HSBColor::FromColor(engine::Color color) {
  const engine::Vec3 hsv = color.ToHsv();
  return {hsv.x, hsv.y, hsv.z, color.a};
}

engine::Color HSBColor::ToColor() const {
  // 1.25 becomes 0.25 and -0.25 becomes 0.75.
  const float hue = h - std::floor(h);  // a hue past either end comes round
  return engine::Color::FromHsv(hue, engine::Clamp01(s), engine::Clamp01(b)).WithAlpha(a);
}

HSBColor HSBColor::Lerp(HSBColor from, HSBColor to, float t) {
  t = engine::Clamp01(t);
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  float hue = 0, saturation = 0;
  // Black shows neither hue nor saturation, so it borrows both and the blend changes only in
  // brightness and alpha.
  if (from.b == 0) {
    hue = to.h, saturation = to.s;
  } else if (to.b == 0) {
    hue = from.h, saturation = from.s;
  } else {
    if (from.s == 0) {
      hue = to.h;
    } else if (to.s == 0) {
      hue = from.h;
    } else {
      float turn = to.h - from.h;
      // From 0.9 to 0.1 the turn is -0.8, which becomes 0.2; at t = 0.75 the hue reaches 1.05 and
      // wraps to 0.05.
      turn -= std::round(turn);  // -0.5..0.5: the short way
      hue = from.h + turn * t;
      hue -= std::floor(hue);
    }
    saturation = mix(from.s, to.s);
  }
  return {hue, saturation, mix(from.b, to.b), mix(from.a, to.a)};
}

std::string HSBColor::ToString() const { return fmt::format("H:{} S:{} B:{}", h, s, b); }

}  // namespace match3
