// When the rating prompt may ask: once a session, for a player at level 10 or more, 15 s after the start at the
// earliest, and not before the date that a "later" or a "no" set.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace match3 {

struct RateItState {
  bool shownThisSession = false;
  bool rated = false;
  std::optional<int64_t> nextShow;  // local ticks
  bool hasProfile = true;
  int level = 1;
  float secondsSinceStart = 0;
};

bool ShouldAskToRate(const RateItState& state, int64_t nowLocal);
// The stored date: decimal ticks, or absent when the text is not that.
std::optional<int64_t> ParseTicks(std::string_view text);

}  // namespace match3
