#include "economy/wallet/coin_count.hpp"

#include <cmath>

namespace economy {

float CountTowards(float shown, int balance, float slowSpeed, float seconds) {
  const float target = static_cast<float>(balance);
  const float gap = std::abs(shown - target);
  const float speed = gap >= 100'000 ? 1'000'000 : gap >= 10'000 ? 100'000 : gap >= 1'000 ? 10'000 : slowSpeed;
  const float step = seconds * speed;
  return gap <= step ? target : shown + std::copysign(step, target - shown);
}

}  // namespace economy
