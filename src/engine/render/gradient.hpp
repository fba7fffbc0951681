#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

// Colours along 0..1. Without keys it is white throughout.
struct Gradient {
  struct Key {
    float time;
    Color color;
  };
  std::vector<Key> keys;  // in rising time

  static Gradient Even(std::initializer_list<Color> colors);
  // White that stays until `from`, then fades to nothing.
  static Gradient FadeOut(float from = 0);

  Color Evaluate(float time) const;
};

}  // namespace engine
