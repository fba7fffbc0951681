#include "minigames/match3/engine/board.hpp"

namespace match3 {

SwapRuleSettings SwapRuleSettings::Standard() {
  using enum ChipKind;
  using Type = Combination::Type;
  SwapRuleSettings settings;
  // An L or a T first, then a block, then a straight five; a straight four clears the line it was made in.
  settings.combinations = {{SquareBomb, Type::Cross, 5},
                           {Rocket, Type::Square, 4},
                           {ColorBomb, Type::Lined, 5},
                           {LineBombH, Type::Horizontal, 4},
                           {LineBombV, Type::Vertical, 4}};
  const ChipKind bombs[] = {SquareBomb, LineBombH, LineBombV, CrossBomb, ColorBomb, Rocket};
  const auto isLine = [](ChipKind k) { return k == LineBombH || k == LineBombV || k == CrossBomb; };
  for (size_t i = 0; i < std::size(bombs); ++i) {
    for (size_t j = i; j < std::size(bombs); ++j) {
      const ChipKind a = bombs[i], b = bombs[j];
      MixKind mix = MixKind::Mixable;
      if (a == ColorBomb || b == ColorBomb || a == Rocket || b == Rocket) {
        mix = MixKind::Mixable;
      } else if (a == SquareBomb && b == SquareBomb) {
        mix = MixKind::BigExplosion;
      } else if (isLine(a) && isLine(b)) {
        mix = MixKind::CrossExplosion;
      } else {
        mix = MixKind::WideCrossExplosion;  // a square bomb and a line
      }
      settings.bombMixes.push_back({a, b, mix});
    }
  }
  settings.bombMixes.push_back({ColorBomb, Simple, MixKind::Mixable});
  return settings;
}

}  // namespace match3
