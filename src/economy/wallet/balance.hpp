#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace economy {

// A balance has no floor, but it stops at the ends of its type rather than turning a fortune into a debt.
inline int AddToBalance(int balance, int change) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(int64_t{balance} + change, Limits::min(), Limits::max()));
}

}  // namespace economy
