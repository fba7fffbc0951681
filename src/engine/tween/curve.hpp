#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Value per unit of time. Left out, it is chosen so that the curve never overshoots its keys.
  std::optional<float> slope = {};
};

// A smooth line through keyframes, level beyond the first and the last.
//
//     Curve hop{{0, 0}, {0.5f, 1}, {1, 0}};
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);
  explicit Curve(std::vector<Keyframe> keys);

  static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
  // 0 for a curve without keys.
  float Evaluate(float time) const;
  bool Empty() const { return keys_.empty(); }
  // In order of time.
  const std::vector<Keyframe>& Keys() const { return keys_; }

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Keyframe> keys_;
};

}  // namespace engine
