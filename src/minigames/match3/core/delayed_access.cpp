/*
 * Compares the clock with the instant at which the gate opens; each grant sets that instant anew
 * from the current time, so a long wait still earns one grant.
 */
#include "minigames/match3/core/delayed_access.hpp"

#include <cmath>

namespace match3 {

DelayedAccess::DelayedAccess(float delaySeconds, bool fromThisMoment)
    : timeSpan_(static_cast<int64_t>(std::nearbyint(static_cast<double>(delaySeconds) * 1000))) {
  if (fromThisMoment) ResetTimer();
}

void DelayedAccess::ResetTimer() { nextTime_ = engine::WallClock::Now() + timeSpan_; }

void DelayedAccess::Break() { nextTime_ = engine::WallClock::Instant::min(); }

bool DelayedAccess::GetAccess() {
  if (engine::WallClock::Now() < nextTime_) return false;
  ResetTimer();
  return true;
}

}  // namespace match3
