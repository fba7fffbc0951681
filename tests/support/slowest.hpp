#pragma once
// How long the slowest of a run of builds takes, for tests that hold a build to a time budget.
#include <algorithm>
#include <chrono>

namespace support {

// The slowest of the builds that `build(1..count)` makes, in milliseconds.
template <class Build>
double SlowestMs(int count, const Build& build) {
  double slowest = 0;
  for (int i = 1; i <= count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    build(i);
    slowest =
        std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return slowest;
}

#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsTimed = false;  // the sanitizers' checks take their own time
#else
constexpr bool kIsTimed = true;
#endif

}  // namespace support
