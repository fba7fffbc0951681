#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/math.hpp"

namespace engine {

// A stream of random numbers that is the same on every machine for the same seed. Generators take one as an
// argument; so does anything that runs only while drawing, which must not disturb the game's stream.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) : state_(seed) {}

  uint64_t Next();
  float Value();                 // 0 <= value < 1
  int Range(int low, int high);  // never `high`; `low` when they are equal
  float Range(float low, float high);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

  template <class List>
  auto Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
  }

 private:
  uint64_t state_;
};

// The one door to the game's stream.
namespace Random {

RandomSource& Source();
inline void Seed(uint64_t seed) { Source() = RandomSource(seed); }

inline float Value() { return Source().Value(); }
inline int Range(int low, int high) { return Source().Range(low, high); }
inline float Range(float low, float high) { return Source().Range(low, high); }
inline bool Chance(float probability) { return Source().Chance(probability); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }
template <class List>
auto Pick(const List& list) {
  return Source().Pick(list);
}
template <class List>
void Shuffle(List& list) {
  Source().Shuffle(list);
}

}  // namespace Random
}  // namespace engine
