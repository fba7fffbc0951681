/*
 * Picks the tier and the coins for a ring taken in a streak, and the ring of the target that was
 * hit, from tables whose order decides the answer, and fills in the reward labels.
 */
#include "minigames/runners/road/rewards.hpp"

#include "engine/core/math.hpp"
#include "engine/ui/label.hpp"

namespace runners {
namespace {

constexpr float kLevelsPerCoin = 10;
constexpr float kFewestCoins = 5, kMostCoins = 15;

}  // namespace

const SR_Streak* FindStreak(const std::vector<SR_Streak>& tiers, int streak) {
  // Needs tiers in rising order of minValue: with 0, 3 and 6, a streak of 4 stops at the 3.
  for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
    if (tier->minValue <= streak) return &*tier;
  }
  return tiers.empty() ? nullptr : &tiers.front();
}

int StreakCoins(int level, float multiplier) {
  // Level 35 gives 8.5 a ring; times 1.5 and 2 that is 25.5, paid as 25.
  const float perRing = Clamp(static_cast<float>(level) / kLevelsPerCoin + 5, kFewestCoins, kMostCoins);
  return TruncateToInt(perRing * multiplier * 2);
}

int TierOf(const std::vector<SR_Target_Reward>& rings, float distance) {
  for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
    if (distance < static_cast<float>(rings[static_cast<size_t>(i)].distanceToResult)) return i;
  }
  // An empty list gives -1, which must not be used as an index.
  return static_cast<int>(rings.size()) - 1;
}

void SR_Reward::ChangeText(const std::string& labelStreak, const std::string& labelValue) {
  if (rewardLabel_streak) rewardLabel_streak->SetText(labelStreak);
  if (rewardLabel_value) rewardLabel_value->SetText(labelValue);
}

void SR_Reward::ChangeColor(Color color) {
  if (rewardLabel_streak) rewardLabel_streak->color = color;
  if (rewardLabel_value) rewardLabel_value->color = color;
}

}  // namespace runners
