/*
 * Forwards payments to the wallet instances with the achievement flag set; an amount paid while
 * its wallet is absent is dropped, not queued.
 */
#include "economy/wallet/pay.hpp"

#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"

namespace economy {

void PayCoins(int amount, bool useSound) {
  if (const auto wallet = RewardedVideoController::Instance) wallet->AddCurrency(amount, useSound, true);
}

void PayCrystals(int amount) {
  if (const auto wallet = CustomCurrencyData::Instance) wallet->AddCustomCurrency(amount, true);
}

}  // namespace economy
