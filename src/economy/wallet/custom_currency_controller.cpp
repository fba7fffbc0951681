/*
 * Runs the crystal purchase dialog and the crystals-for-a-video dialog on top of the crystal
 * wallet. A purchase starts in ShowBuyDialog, where OfferAt tests the balance and opens a dialog;
 * the item is remembered after that, and BuyDialogYes settles it. A video reward starts in
 * ShowRewardDialog, which lists the offer on the video event, and ShowVideoBanner then requests
 * the video. The handles of the current lock and offer tell the clear methods which receiver to
 * remove, so handle and receiver change together.
 */
#include "economy/wallet/custom_currency_controller.hpp"

#include "economy/locks/custom_currency_li.hpp"
#include "economy/offers/custom_currency_tbi.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "shell/ads/ads_manager.hpp"

namespace economy {

void CustomCurrencyController::OnCreate() {
  AdsManager::OnRewardedVideoShown_Lock.Add(this, &CustomCurrencyController::CloseNoCrystalsDialog);
  AdsManager::OnRewardedVideoShown_Lock.Add(this, &CustomCurrencyController::CloseRewardDialog);
}

void CustomCurrencyController::Start() { ccd = CustomCurrencyData::Instance; }

void CustomCurrencyController::OnDisable() { AdsManager::OnRewardedVideoShown_Lock.RemoveAll(this); }

void CustomCurrencyController::AddCustomCurrency(int value) {
  // Before Start has found the wallet a change is dropped, not kept for later.
  if (ccd) ccd->AddCustomCurrency(value, true);
}

bool CustomCurrencyController::CanBuyForCrystals(int price) const { return ccd && ccd->currentValue >= price; }

bool CustomCurrencyController::SpinRoulette(int spinPrice) {
  // A price equal to the balance passes: 50 of 50 crystals are charged, leaving zero. A refusal
  // changes nothing.
  if (!CanBuyForCrystals(spinPrice)) return false;
  AddCustomCurrency(-spinPrice);
  return true;
}

// ---- Buying

bool CustomCurrencyController::OfferAt(int price) {
  if (ccd) ccd->PlayOpenWindowSound();
  if (!CanBuyForCrystals(price)) {
    OpenNoCrystalsDialog();
    return false;
  }
  Write(buyPriceLabel, price);
  Write(buyButtonLabel, fmt::format("-{}", price));
  // The previous lock must go before the caller sets its own item, because SetLockItem overwrites
  // currentLI without removing the old receiver.
  ClearLockItem();
  OpenBuyDialog();
  return true;
}

void CustomCurrencyController::ShowBuyDialog(Handle<CustomCurrencyLI> item) {
  if (!OfferAt(item->price)) return;
  SetLockItem(item);
  popitTrick = false;
}

void CustomCurrencyController::ShowBuyDialog(Handle<PricedItem> item) {
  if (!OfferAt(item->priceCoins)) return;
  currentPopLI = item;
  popitTrick = true;
}

void CustomCurrencyController::BuyDialogYes() {
  if (popitTrick) {
    // A PricedItem charges its own price, so nothing is charged here; the lock branch below does
    // charge.
    if (currentPopLI) currentPopLI->BuyForCrystals();
  } else if (const auto item = currentLI) {
    AddCustomCurrency(-item->price);
    item->UpdateByUser();
    item->Unlock();
  }
  CloseBuyDialog();
}

void CustomCurrencyController::OpenBuyDialog() { Show(buyDialogUI, true); }

void CustomCurrencyController::CloseBuyDialog() {
  // Closing also takes the lock off the video event, so a later video for something else does not
  // unlock it.
  ClearLockItem();
  currentPopLI = nullptr;
  Show(buyDialogUI, false);
}

void CustomCurrencyController::OpenNoCrystalsDialog() { Show(noCrystalsDialogUI, true); }

void CustomCurrencyController::CloseNoCrystalsDialog() { Show(noCrystalsDialogUI, false); }

void CustomCurrencyController::SetLockItem(Handle<CustomCurrencyLI> item) {
  currentLI = item;
  AdsManager::OnRewardedVideoShown.Add(item, &LockItem::Unlock);
}

void CustomCurrencyController::ClearLockItem() {
  // The removal needs the same item and method that SetLockItem added, so it has to come before
  // the handle is emptied.
  if (currentLI) AdsManager::OnRewardedVideoShown.Remove(currentLI, &LockItem::Unlock);
  currentLI = nullptr;
}

// ---- Crystals for a video

void CustomCurrencyController::ShowRewardDialog(Handle<CustomCurrencyTBI> offer) {
  if (ccd) Write(rewardRewardLabel, fmt::format("+{}", ccd->videoRewardAmount));  // as the coin dialogs read
  SetTimeBasedItem(offer);
  Show(rewardDialogUI, true);
  if (ccd) ccd->PlayOpenWindowSound();
}

void CustomCurrencyController::CloseRewardDialog() {
  ClearTimeBasedItem();
  Show(rewardDialogUI, false);
}

void CustomCurrencyController::ShowVideoBanner() {
  // A lock or an offer whose own video never showed is still listed, and must not be paid by this one.
  if (const auto coins = RewardedVideoController::Instance) {
    coins->ClearLockItem();
    coins->ClearTimeBasedItem();
  }
  RequestVideo();
}

void CustomCurrencyController::SetTimeBasedItem(Handle<CustomCurrencyTBI> offer) {
  currentTBI = offer;
  AdsManager::OnRewardedVideoShown.Add(offer, &TimeBasedItem::OnVideoShown);
}

void CustomCurrencyController::ClearTimeBasedItem() {
  // As with the lock, the receiver is found through the handle and must be removed first.
  if (currentTBI) AdsManager::OnRewardedVideoShown.Remove(currentTBI, &TimeBasedItem::OnVideoShown);
  currentTBI = nullptr;
}

}  // namespace economy
