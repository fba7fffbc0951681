/*
 * Reads a day's amount from its text and makes up runs of days whose amounts follow from the
 * generator's settings.
 */
#include "economy/daily/daily_reward_item.hpp"

#include <charconv>

#include "engine/core/enum_names.hpp"

namespace Zib {

int DailyRewardItem::Amount() const {
  int amount = 0;
  // Parsing stops at the first character that is no digit, so "12x" gives 12; a failure or an
  // overflow leaves 0.
  std::from_chars(rewardValue.data(), rewardValue.data() + rewardValue.size(), amount);
  return amount;
}

std::vector<DailyRewardItem> DailyRewardGenerator::Generate(int days) const {
  constexpr auto kTypeNames =
      engine::MakeEnumNames<DailyRewardType>({"Money", "Crystals", "VipPoint", "GameItem", "Custom"});
  std::vector<DailyRewardItem> run(days);
  int mainDays = 0, bonusDays = 0;
  for (int day = 1; day <= days; ++day) {
    const bool isBonus = generatedRewardBonusStep > 0 && day % generatedRewardBonusStep == 0;
    const int nth = isBonus ? ++bonusDays : ++mainDays;
    DailyRewardItem& item = run[day - 1];
    item.rewardType = isBonus ? bonusGeneratedRewardType : mainGeneratedRewardType;
    // With start 100 and step 50 a series runs 100, 150, 250, 400. Of nth and nth - 1 one is even,
    // so the halving is exact.
    item.rewardValue = std::to_string(generatedRewardStartValue + generatedRewardStepValue * nth * (nth - 1) / 2);
    item.name = fmt::format("{}_{}", kTypeNames[item.rewardType], item.rewardValue);
  }
  return run;
}

}  // namespace Zib
