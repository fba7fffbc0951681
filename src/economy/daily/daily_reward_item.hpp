#pragma once

#include <string>
#include <vector>

#include "economy/fwd.hpp"

namespace Zib {

// The values are numbers of days.
enum class DailyRewardsPeriod { Week = 7, Month = 28 };

// The last two pay nothing.
enum class DailyRewardType { Money, Crystals, VipPoint, GameItem, Custom };

// One day of the calendar.
struct DailyRewardItem {
  std::string name;
  bool rewardClaimed = false;
  bool rewardActive = false;  // today's, and not claimed yet
  DailyRewardType rewardType = DailyRewardType::Money;
  std::vector<SpritePtr> rewardIcon;  // while it is active, and otherwise
  std::string rewardValue;            // a decimal amount; "-1" is not shown

  // 0 when the value is no number.
  int Amount() const;
};

struct DailyRewardSprite {
  DailyRewardType type = DailyRewardType::Money;
  std::vector<SpritePtr> activeIcons;
};

// Makes up a run whose amounts grow ever faster. Main days and bonus days each have their own series.
struct DailyRewardGenerator {
  int generatedRewardStartValue = 100;
  int generatedRewardStepValue = 50;
  int generatedRewardBonusStep = 7;  // every so many days is a bonus day
  DailyRewardType mainGeneratedRewardType = DailyRewardType::Money;
  DailyRewardType bonusGeneratedRewardType = DailyRewardType::Crystals;

  std::vector<DailyRewardItem> Generate(int days) const;
};

}  // namespace Zib
