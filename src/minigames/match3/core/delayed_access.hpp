// A gate that opens at most once a given time: a save to the server, a refresh of a timer's label.
#pragma once

#include <chrono>

#include "engine/core/wall_clock.hpp"

namespace match3 {

class DelayedAccess {
 public:
  // The delay becomes whole milliseconds, halves to even. Unless `fromThisMoment`, the first request is granted.
  explicit DelayedAccess(float delaySeconds, bool fromThisMoment = false);

  // Closed for the delay from now.
  void ResetTimer();
  // Open for the next request.
  void Break();
  // Granted when the delay has run out, which starts it again.
  bool GetAccess();

 private:
  engine::WallClock::Instant nextTime_{};
  std::chrono::milliseconds timeSpan_;
};

}  // namespace match3
