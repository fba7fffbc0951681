/*
 * Decides from a snapshot of state whether the rating prompt is due, and reads its stored date.
 */
#include "minigames/match3/engine/rate_it.hpp"

#include <charconv>

namespace match3 {

bool ShouldAskToRate(const RateItState& state, int64_t nowLocal) {
  if (state.shownThisSession || state.rated || !state.hasProfile) return false;
  // A date equal to now is already due.
  if (state.nextShow && *state.nextShow > nowLocal) return false;
  return state.level >= 10 && state.secondsSinceStart >= 15;
}

std::optional<int64_t> ParseTicks(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit, so "12a" fails the end check.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace match3
