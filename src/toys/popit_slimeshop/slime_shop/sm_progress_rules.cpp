/*
 * Works out the unlock bar's step, the customer to serve and the stored lists and levels, with bad
 * stored values brought back into range or skipped.
 */
#include "toys/popit_slimeshop/slime_shop/sm_progress_rules.hpp"

#include <algorithm>
#include <charconv>

namespace SlimeMaker_Zr {

SM_BarStep NextUnlockBar(float stored, float addPerSlime) {
  // With a step of 0.25, a stored 1 runs from 0.75 to 1 again, while 0.5 runs to 0.75.
  const float from = stored >= 1 ? stored - addPerSlime : stored;
  return {from, from + addPerSlime};
}

SM_CustomerTurn NextCustomer(int stored, int countTemplates) {
  if (countTemplates <= 0) return {};
  const int now = stored >= 0 && stored < countTemplates ? stored : 0;
  // With three templates, a stored 2 gives 2 now and 0 next.
  return {now, now + 1 >= countTemplates ? 0 : now + 1};
}

std::vector<int> ParseIndexes(std::string_view stored) {
  std::vector<int> indexes;
  while (!stored.empty()) {
    const size_t cut = std::min(stored.find('_'), stored.size());
    const std::string_view part = stored.substr(0, cut);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must be a number: "3_x_7a_5" gives {3, 5}.
    if (!part.empty() && error == std::errc() && end == part.data() + part.size()) indexes.push_back(value);
    stored.remove_prefix(std::min(cut + 1, stored.size()));
  }
  return indexes;
}

std::string JoinIndexes(const std::vector<int>& indexes) {
  std::string joined;
  for (int index : indexes) {
    if (!joined.empty()) joined += '_';
    joined += std::to_string(index);
  }
  return joined;
}

// The inner max keeps the range valid, as std::clamp needs, when countSteps is negative.
int ClampUpgradeLevel(int stored, int countSteps) { return std::clamp(stored, 0, std::max(countSteps, 0)); }

}  // namespace SlimeMaker_Zr
