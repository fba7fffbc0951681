/*
 * Interpolates between time-sorted keys with cubic Hermite segments, taking each missing slope
 * from the neighbouring keys.
 */
#include "engine/tween/curve.hpp"

#include <algorithm>

namespace engine {
namespace {

float SlopeBetween(const Keyframe& a, const Keyframe& b) {
  return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

}  // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector(keys)) {}

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Keys that share a time keep their given order, and Evaluate jumps there to the last of them.
  std::ranges::stable_sort(keys_, {}, &Keyframe::time);
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  return {{fromTime, fromValue}, {toTime, toValue}};
}

// Evaluate calls this only once it has found a segment, so there are at least two keys.
// Neighbouring slopes of 1 and 3 give 1.5.
float Curve::SlopeAt(std::size_t index) const {
  const Keyframe& key = keys_[index];
  if (key.slope) return *key.slope;
  if (index == 0) return SlopeBetween(key, keys_[1]);
  const float before = SlopeBetween(keys_[index - 1], key);
  if (index + 1 == keys_.size()) return before;
  const float after = SlopeBetween(key, keys_[index + 1]);
  // The harmonic mean keeps a rising run rising; a peak or a dip is level.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;

  const auto index = static_cast<std::size_t>(next - keys_.begin());
  const Keyframe& a = keys_[index - 1];
  const Keyframe& b = *next;
  // Never 0, since upper_bound puts a at or before the time and b after it. For keys {0, 0}, {0.5,
  // 1}, {1, 0} at 0.25, t is 0.5 and the result 0.625.
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float rest = 1 - t;
  return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
         span * t * rest * (SlopeAt(index - 1) * rest - SlopeAt(index) * t);
}

}  // namespace engine
