#include "economy/daily/daily_reward_item.hpp"

#include <array>
#include <charconv>

namespace Zib {

int DailyRewardItem::Amount() const {
  int amount = 0;
  std::from_chars(rewardValue.data(), rewardValue.data() + rewardValue.size(), amount);
  return amount;
}

std::vector<DailyRewardItem> DailyRewardGenerator::Generate(int days) const {
  constexpr std::array kTypeNames{"Money", "Crystals", "VipPoint", "GameItem", "Custom"};
  std::vector<DailyRewardItem> run(days);
  int mainDays = 0, bonusDays = 0;
  for (int day = 1; day <= days; ++day) {
    const bool isBonus = generatedRewardBonusStep > 0 && day % generatedRewardBonusStep == 0;
    const int nth = isBonus ? ++bonusDays : ++mainDays;
    DailyRewardItem& item = run[day - 1];
    item.rewardType = isBonus ? bonusGeneratedRewardType : mainGeneratedRewardType;
    item.rewardValue = std::to_string(generatedRewardStartValue + generatedRewardStepValue * nth * (nth - 1) / 2);
    item.name = fmt::format("{}_{}", kTypeNames.at(static_cast<int>(item.rewardType)), item.rewardValue);
  }
  return run;
}

}  // namespace Zib
