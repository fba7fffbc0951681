#pragma once

#include "economy/daily/daily_reward_item.hpp"

namespace Zib {

// Pays the calendar's rewards. A payment whose wallet is absent is skipped.
struct DailyRewardClaimController {
  static void Claim(const DailyRewardItem& day);
  static void ClaimMoney(int value);
  static void ClaimCrystals(int value);
  static void ClaimVipPoint(int value);
  static void ClaimGameItem() {}
  static void ClaimCustom() {}
};

}  // namespace Zib
