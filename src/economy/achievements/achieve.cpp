/*
 * Keeps one achievement's progress and claims in the store, pays its rewards and draws its row.
 * Reports arrive through SetProgress and claims through GetReward; both change the fields, save
 * them and end in Draw, which works out isCanGet afresh. GetReward relies on that flag, so a
 * change to level, levels or rewardNum has to be followed by Draw. A row needs its type and levels
 * before Load.
 */
#include "economy/achievements/achieve.hpp"

#include <algorithm>
#include <cmath>

#include "economy/achievements/indicator_controller.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/pay.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

constexpr float kMostProgress = 2e9f;  // fits an int

std::string LevelKey(TypeAchive kind) { return fmt::format("achieve_level_{}", NameOf(kind)); }
std::string RewardKey(TypeAchive kind) { return fmt::format("achieve_reward_{}", NameOf(kind)); }

}  // namespace

void Achieve::ResetStored(TypeAchive kind) {
  Store::SetFloat(LevelKey(kind), 0);
  Store::SetInt(RewardKey(kind), 0);
}

void Achieve::Load() {
  level = std::clamp(Store::GetFloat(LevelKey(type)), 0.f, kMostProgress);
  rewardNum = std::max(0, Store::GetInt(RewardKey(type)));
  Draw();
}

void Achieve::Save() const {
  Store::SetFloat(LevelKey(type), level);
  Store::SetInt(RewardKey(type), rewardNum);
}

void Achieve::SetProgress(float progress) {
  level = progress;
  Save();
  Draw();
}

void Achieve::GetReward() {
  if (!isCanGet) return;
  const int amount = rewards.at(rewardNum);
  if (typeReward == TypeRewardAchieve::Money) {
    PayCoins(amount);
  } else {
    PayCrystals(amount);
  }
  AnalyticsEventer::AddLog(isDailyAchievement ? "Take_DailyAchievement" : "Take_Achievement");
  // One call pays one threshold. With levels 10, 20, 30 and progress 25, two calls pay rewards[0]
  // and rewards[1]; then 25 is below 30 and isCanGet turns false.
  ++rewardNum;
  Save();
  Draw();
}

std::string Achieve::AmountText(float amount) const {
  if (!IsPlayTime(type)) return fmt::format("{:.0f}", std::round(amount));
  // The clamp keeps the cast within int. 3725 seconds come out as 1:02:05.
  const int seconds = static_cast<int>(std::clamp(amount, 0.f, kMostProgress));
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void Achieve::Draw() {
  if (levels.empty()) return;
  const bool isComplete = rewardNum >= std::ssize(levels);
  const float threshold = isComplete ? levels.back() : levels[rewardNum];
  isCanGet = !isComplete && level >= threshold;

  Write(label, fmt::format("{}: {}/{}", achieveName, AmountText(level), AmountText(threshold)));
  Write(rewardAmount, isComplete ? "" : std::to_string(rewards.at(rewardNum)));
  Show(btnGet, isCanGet);
  Show(btnGetParent, !isComplete);
  Show(completeObject, isComplete);
  if (statusFill) {
    // Progress may run past a threshold that is not claimed yet, so a reached one simply fills the
    // bar; below it, 15 of 20 gives 0.75.
    statusFill->fillAmount = isComplete || isCanGet ? 1 : level / threshold;
    Show(statusFill->node->Parent(), !isComplete);
  }
  for (int i = 0; i < std::ssize(dots); ++i) Show(dots[i], isComplete || i < rewardNum);
  if (const auto badge = IndicatorController::Instance) badge->UpdateIndicators(false);
}

}  // namespace economy
