// The arithmetic of the shop's progress: the unlock bar, the customers' cycle, the room's stored lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace SlimeMaker_Zr {

struct SM_BarStep {
  float from = 0;
  float to = 0;
};
// A bar left full by an interrupted run is first lowered by one step, so that it fills to the same value again.
SM_BarStep NextUnlockBar(float stored, float addPerSlime);

// The template to use now, and the one stored for next time. A stored index outside the templates counts as 0.
struct SM_CustomerTurn {
  int now = 0;
  int next = 0;
};
SM_CustomerTurn NextCustomer(int stored, int countTemplates);

// "3_0_7": the bought room objects in order. Parts that are no number are skipped.
std::vector<int> ParseIndexes(std::string_view stored);
std::string JoinIndexes(const std::vector<int>& indexes);

// A stored upgrade level is clamped into 0..steps.
int ClampUpgradeLevel(int stored, int countSteps);

}  // namespace SlimeMaker_Zr
