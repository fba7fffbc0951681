/*
 * Keeps a sum of money that grows by the clock during an absence and goes to the wallet on
 * request. BeginAbsence stores the time of leaving; Accrue turns the time since then into money,
 * deletes that time and redraws. Until the first Accrue has set isLoaded, absences and upgrades
 * are ignored.
 */
#include "economy/piggy/offline_cash_controller.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/notices.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/stored.hpp"

namespace Zib {

using economy::RewardedVideoController;
using economy::Write;
using shell::DateTime;

Routine OfflineCashController::Start_Cor() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  Accrue();
}

void OfflineCashController::Accrue() {
  constexpr float kSecondsPerHour = 3600;
  isLoaded = true;
  LoadCapacity();
  // LoadCapacity has to run first, since maxMoney is the upper limit here.
  currentMoney = std::clamp(Store::GetInt(offlineCashPrefKey), 0, maxMoney);
  const DateTime now = DateTime::Now();
  // With no stored time the absence is 0 s and nothing is earned.
  const auto away = static_cast<float>((now - shell::StoredDate(offlineTimerPrefKey).value_or(now)).TotalSeconds());
  // Deleting the time keeps a second Accrue from paying the same absence again.
  Store::Delete(offlineTimerPrefKey);
  if (away > 0) {
    // At 1000 an hour, 5400 s earn 1500, which a level 1 bank cuts to 1000. The sum is made in
    // double and clamped before the cast, so a very long absence cannot overflow the int.
    const double earned = std::trunc(away * moneyPerHour / kSecondsPerHour);
    currentMoney = static_cast<int>(std::clamp<double>(currentMoney + earned, 0, maxMoney));
    Store::SetInt(offlineCashPrefKey, currentMoney);
  }
  Draw();
}

// Quitting from the background goes on with the absence that has begun.
void OfflineCashController::BeginAbsence() {
  // Before loading, currentMoney is only its default, and storing it would overwrite the saved
  // sum.
  if (!isLoaded) return;
  if (!Store::Has(offlineTimerPrefKey)) shell::StoreDate(offlineTimerPrefKey, DateTime::Now());
  Store::SetInt(offlineCashPrefKey, currentMoney);
}

void OfflineCashController::CollectMoney() {
  const auto wallet = RewardedVideoController::Instance;
  if (!wallet || currentMoney <= 0) return;
  // The bank is emptied before the wallet is called, so a repeated tap finds 0 and returns.
  // Listeners get the amount that the wallet reports.
  const int paid = wallet->AddCurrency(std::exchange(currentMoney, 0), true, true);
  Store::SetInt(offlineCashPrefKey, 0);
  Draw();
  shell::AnalyticsEventer::AddLog("Tap_PiggyTake");
  onCollected(paid);
}

void OfflineCashController::UpgradeOfflineContainer() {
  const auto wallet = RewardedVideoController::Instance;
  if (!wallet || !isLoaded || currentUpgradeLvl >= maxUpgradeLvl) return;
  if (!wallet->CanBuy(upgradePrice)) return economy::TellNotEnough(economy::CurrencyType::Money);
  wallet->AddCurrency(-upgradePrice, true, true);
  // The level goes through the store, and LoadCapacity reads it back with its clamp, so maxMoney
  // follows from it: level 3 at 1000 an hour holds 3000.
  Store::SetInt(offlineCashUpgradePrefKey, currentUpgradeLvl + 1);
  LoadCapacity();
  Draw();
  shell::AnalyticsEventer::AddLog("Tap_PiggyUP");
  onUpgraded();
}

void OfflineCashController::LoadCapacity() {
  currentUpgradeLvl = std::clamp(Store::GetInt(offlineCashUpgradePrefKey, 1), 1, maxUpgradeLvl);
  maxMoney = currentUpgradeLvl * moneyPerHour;
}

void OfflineCashController::Draw() {
  Write(moneyLabel, fmt::format("{} / {}", currentMoney, maxMoney));
  // The level is at least 1, so maxMoney is not 0 as long as moneyPerHour is not. The slider, pig,
  // button and price label are used without a null test and must be set before the first draw.
  moneySlider->fillAmount = Clamp01(static_cast<float>(currentMoney) / maxMoney);
  pig2DSprite->sprite = currentMoney > 0 ? pigActiveSprite : pigInactiveSprite;
  takeButton->interactable = currentMoney > 0;

  const bool canGrow = currentUpgradeLvl < maxUpgradeLvl;
  Write(hoursLabel, Phrase("select/bonuses/hours", currentUpgradeLvl));
  Write(upgradePriceLabel, upgradePrice);
  upgradePriceLabel->node->SetActive(canGrow);
  upgradeButton->SetActive(canGrow);
}

}  // namespace Zib
