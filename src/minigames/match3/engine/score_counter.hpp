// The score as the level's screen shows it: counting up towards the session's score, never faster than 0.3 of the
// third star's score a second, so that a big cascade is seen adding up.
#pragma once

#include <algorithm>
#include <cmath>

namespace match3 {

inline float CountTowards(float current, int target, float dt, int thirdStarScore) {
  const float most = dt * static_cast<float>(std::max(1, thirdStarScore)) * 0.3f;
  return std::clamp(static_cast<float>(target), current - most, current + most);
}

// The number on the label: the count rounded, halves to even.
inline int ShownScore(float count) { return static_cast<int>(std::nearbyint(count)); }

}  // namespace match3
