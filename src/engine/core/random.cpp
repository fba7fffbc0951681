/*
 * Turns one 64-bit state into reproducible numbers and points; each draw goes through Next, so an
 * added or dropped call shifts the results of later ones.
 */
#include "engine/core/random.hpp"

#include <cstdlib>

namespace engine {

// SplitMix64. The standard library's distributions differ between implementations, so they cannot be used.
uint64_t RandomSource::Next() {
  uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
float RandomSource::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

// A `high` below `low` counts downwards: Range(5, 2) has a span of -3 and gives 5, 4 or 3. Equal
// bounds return before the modulo by 0 and draw nothing.
int RandomSource::Range(int low, int high) {
  const int64_t span = int64_t{high} - low;
  if (span == 0) return low;
  const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + offset : low - offset);
}

float RandomSource::Range(float low, float high) { return low + (high - low) * Value(); }

Vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    // Braces evaluate x before y, which function arguments would not promise.
    const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 RandomSource::OnUnitSphere() {
  for (;;) {
    const Vec3 direction = Normalized(InsideUnitSphere());
    if (direction != Vec3(0)) return direction;
  }
}

RandomSource& Random::Source() {
  static RandomSource source;
  return source;
}

}  // namespace engine
