/*
 * Passes a prize on to the wallet of its type and logs it; milk is only logged, and customs does
 * nothing.
 */
#include "economy/wheel/reward_manager.hpp"

#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/pay.hpp"

namespace economy {

void RewardManager::AddCurrency(RewardType type, int val) {
  switch (type) {
    case RewardType::money: Log::Info("AddMoney+{}", val); return PayCoins(val);
    case RewardType::crystals:
      // Checked before paying, so a scene without a crystal wallet gets a log line instead.
      if (!CustomCurrencyData::Instance) return Log::Info("There is no CustomCurrencyData.Instance in scene!");
      PayCrystals(val);
      return Log::Info("Crystals Added +{}", val);
    case RewardType::milk: return Log::Info("AddMilk+{}", val);
    case RewardType::customs: return;
  }
}

}  // namespace economy
