/*
 * Offers currency for a video: ShowUserDialog puts the amount into the wallet and opens the
 * dialog, and OnVideoShown collects the reward, logs it and starts the cool-down.
 */
#include "economy/offers/custom_currency_tbi.hpp"

#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

void CustomCurrencyTBI::ShowUserDialog() {
  if (!available) return PlayDeny();
  const auto wallet = CustomCurrencyData::Instance;
  const auto dialogs = CustomCurrencyController::Instance;
  if (!wallet || !dialogs) return;
  // A customReward of 0 stands for the wallet's default amount.
  wallet->videoRewardAmount = customReward != 0 ? customReward : wallet->defaultVideoRewardAmount;
  dialogs->ShowRewardDialog(this);
  // With no window wanted, the dialog is opened and closed within this call, with the video asked
  // for in between.
  if (!isShowWindowDialog) {
    dialogs->ShowVideoBanner();
    dialogs->CloseRewardDialog();
  }
}

void CustomCurrencyTBI::OnVideoShown() {
  // TakeRewardTurn is asked first, so it runs even when the offer is unavailable.
  if (!TakeRewardTurn() || !available) return;
  const auto wallet = CustomCurrencyData::Instance;
  if (rewardType == TypeOfReward::Video && wallet) {
    wallet->GetVideoReward();
    AnalyticsEventer::AddLog(isInInappShop ? "AD_ShopCrystal" : "AD_ChestCrystal");
  }
  StartCoolDown();
  UpdateEffect();
  if (const auto dialogs = CustomCurrencyController::Instance) dialogs->CloseRewardDialog();
}

}  // namespace economy
