#pragma once

#include <utility>

#include "engine/core/random.hpp"

namespace shell::ListExtensions {

template <class List>
void Swap(List& list, int i, int j) {
  std::swap(list.at(i), list.at(j));
}

// Its generator is seeded from the game's stream and not from the clock, so that a run can be repeated.
template <class List>
void Shuffle(List& list) {
  engine::RandomSource random(engine::Random::Source().Next());
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) Swap(list, i, random.Range(i, count));
}

}  // namespace shell::ListExtensions
