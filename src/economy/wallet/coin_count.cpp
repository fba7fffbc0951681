/*
 * Moves a displayed number towards its target by one frame's step, at a speed picked from the
 * remaining gap.
 */
#include "economy/wallet/coin_count.hpp"

#include <cmath>

namespace economy {

double CountTowards(double shown, int balance, float slowSpeed, float seconds) {
  const double gap = std::abs(shown - balance);
  const float speed = gap >= 100'000 ? 1'000'000 : gap >= 10'000 ? 100'000 : gap >= 1'000 ? 10'000 : slowSpeed;
  const double step = seconds * speed;
  // Landing exactly on the balance prevents an overshoot and lets a caller's equality test end the
  // count.
  return gap <= step ? balance : shown + std::copysign(step, balance - shown);
}

}  // namespace economy
