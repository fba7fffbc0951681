/*
 * Turns a day of the calendar into a payment by its type. Claim reads the decimal amount and
 * passes it to the coin wallet, the crystal wallet or the slot machine's VIP points.
 */
#include "economy/daily/daily_reward_claim_controller.hpp"

#include "economy/slot_machine/bsm_core.hpp"
#include "economy/wallet/pay.hpp"

namespace Zib {

void DailyRewardClaimController::Claim(const DailyRewardItem& day) {
  switch (day.rewardType) {
    case DailyRewardType::Money: return ClaimMoney(day.Amount());
    case DailyRewardType::Crystals: return ClaimCrystals(day.Amount());
    case DailyRewardType::VipPoint: return ClaimVipPoint(day.Amount());
    case DailyRewardType::GameItem: return ClaimGameItem();
    case DailyRewardType::Custom: return ClaimCustom();
  }
}

void DailyRewardClaimController::ClaimMoney(int value) { economy::PayCoins(value); }

void DailyRewardClaimController::ClaimCrystals(int value) { economy::PayCrystals(value); }

void DailyRewardClaimController::ClaimVipPoint(int value) {
  // VIP points are kept by the slot machine, so without an instance of it nothing is added.
  if (const auto machine = economy::BSM_Core::Instance) machine->AddVipPoints(value);
}

}  // namespace Zib
