/*
 * Builds lists of colour keys and blends between the two keys around a given time, holding the end
 * colours beyond them.
 */
#include "engine/render/gradient.hpp"

#include <algorithm>

namespace engine {

Gradient Gradient::Even(std::initializer_list<Color> colors) {
  Gradient gradient;
  // Three colours land on 0, 0.5 and 1. The maximum keeps a single colour from dividing by zero.
  const float step = 1 / std::max(1.f, colors.size() - 1.f);
  for (const Color& color : colors) gradient.keys.push_back({gradient.keys.size() * step, color});
  return gradient;
}

Gradient Gradient::FadeOut(float from) { return {{{from, kWhite}, {1, kWhite.WithAlpha(0)}}}; }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  // Strictly later, so the two keys blended below never share a time.
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->color;
  if (next == keys.end()) return keys.back().color;
  const Key& last = next[-1];
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
