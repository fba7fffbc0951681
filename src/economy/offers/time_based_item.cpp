/*
 * Runs an offer's cycle of being available, asked for, rewarded and resting. ShowUserDialog or
 * RequestReward hands the offer to the wallet controller, OnVideoShown pays and starts the
 * cool-down, and Update counts until the offer is available again. The last use is stored as a
 * date under a key made from itemIndex, so the rest goes on while the game is closed. Set
 * itemIndex and timeBetweenOperations before Start, which reads both.
 */
#include "economy/offers/time_based_item.hpp"

#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/offers/offer_indices.hpp"
#include "economy/offers/offered_bonus.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/localization/language_changer_glim.hpp"
#include "shell/localization/localization_assistant.hpp"
#include "shell/stored.hpp"

namespace economy {

namespace {

// These two types are paid by the OfferedBonus component on the offer's node, not by the wallet.
bool IsBonus(TypeOfReward type) { return type == TypeOfReward::Bonus_Coin || type == TypeOfReward::Bonus_Crystal; }

void LogUse(TypeOfReward type, bool isInShop) {
  switch (type) {
    case TypeOfReward::Free: return AnalyticsEventer::AddLog("Free_Chest");
    case TypeOfReward::Video: return AnalyticsEventer::AddLog(isInShop ? "AD_ShopCoin" : "AD_ChestCoin");
    case TypeOfReward::Bonus_Coin: return AnalyticsEventer::AddLog("AD_SlimeX2Coins");
    case TypeOfReward::Bonus_Crystal: return AnalyticsEventer::AddLog("AD_SlimeX2Crystals");
    case TypeOfReward::VipPoint: return;
  }
}

}  // namespace

void TimeBasedItem::OnEnable() {
  LanguageChangerGlim::OnLanguageChange.Add(this, &TimeBasedItem::UpdateLabel);
  // The language may have changed while the node was disabled and not listening, so the label is
  // written afresh each time.
  UpdateLabel();
}

void TimeBasedItem::OnDisable() { LanguageChangerGlim::OnLanguageChange.Remove(this, &TimeBasedItem::UpdateLabel); }

void TimeBasedItem::Start() {
  vc = RewardedVideoController::Instance;
  if (!vc) Log::Error("RewardedVideoController not found!");
  CheckLastTimeOnStart(true);
}

// ---- The cool-down

std::string TimeBasedItem::Key() const { return fmt::format("timebaseditem_{}", itemIndex); }

void TimeBasedItem::CheckLastTimeOnStart(bool isUpdateEffect) {
  currentDate = DateTime::Now();
  const std::optional<DateTime> lastUse = StoredDate(Key());
  // An offer that was never used has no stored date: `available` keeps the value it was given and
  // OnItemStartAvailable is not called. With a use 1800 s ago and a period of 3600 s, the offer
  // starts out resting.
  oldDate = lastUse.value_or(currentDate);
  if (lastUse) {
    difference = currentDate - oldDate;
    available = difference.TotalSeconds() >= timeBetweenOperations;
    if (timeIndicator) timeIndicator->fillAmount = available ? 1 : 0;
    if (available) OnItemStartAvailable();
  }
  if (isUpdateEffect) UpdateEffect();
}

void TimeBasedItem::UpdateIndicator() {
  if (available) return;
  currentDate = DateTime::Now();
  difference = currentDate - oldDate;
  const bool isOver = difference.TotalSeconds() >= timeBetweenOperations;
  if (timeIndicator) {
    // After 900 s of 3600 the indicator stands at 0.25.
    timeIndicator->fillAmount =
        isOver ? 1 : Clamp01(static_cast<float>(difference.TotalSeconds() / timeBetweenOperations));
  }
  if (isOver) {
    // The flag must change before UpdateEffect, which reads it. UpdateTimer below then returns at
    // once and leaves the label that UpdateEffect has written.
    available = true;
    UpdateEffect();
    OnItemStartAvailable();
  }
  UpdateTimer();
}

void TimeBasedItem::UpdateTimer() {
  if (available || !timerLabel) return;
  Write(timerLabel,
        RewardedVideoController::SecondsToTime(static_cast<float>(timeBetweenOperations - difference.TotalSeconds())));
}

void TimeBasedItem::UpdateLastTime() {
  // One clock reading serves both fields and the store, so a restart resumes the same cool-down.
  oldDate = currentDate = DateTime::Now();
  StoreDate(Key(), currentDate);
}

void TimeBasedItem::StartCoolDown() {
  // The offer is already resting, and its date stored, when the onUsed handlers run.
  available = false;
  UpdateLastTime();
  onUsed();
}

// ---- The reward

void TimeBasedItem::ShowUserDialog() {
  const auto wallet = RewardedVideoController::Instance;
  if (!wallet) return;
  if (!available) return wallet->PlayDeny();
  // The amount is set before the dialog is asked for, on every request, so one offer's
  // customReward does not carry over to the next.
  wallet->videoRewardAmount = customReward != 0 ? customReward : wallet->startVideoRewardAmount;
  wallet->ShowRewardDialog(rewardType, false);
  if (rewardType == TypeOfReward::VipPoint) return;
  wallet->SetTimeBasedItem(this);
  // A free offer, or a video with the window turned off, answers yes at once and closes the
  // dialog. The bonus types wait for the player whatever isShowWindowDialog says.
  if (rewardType == TypeOfReward::Free || (rewardType == TypeOfReward::Video && !isShowWindowDialog)) {
    wallet->RewardDialogYes();
    wallet->CloseRewardDialog();
  }
}

void TimeBasedItem::RequestReward() {
  const auto wallet = RewardedVideoController::Instance;
  if (!wallet) return;
  wallet->SetTimeBasedItem(this);
  wallet->ShowRewardDialog(rewardType, true);
  wallet->RewardDialogYes();
}

bool TimeBasedItem::TakeRewardTurn() {
  // The exchange stores this frame's time and returns the one before. A second call in the same
  // frame gets equal values and answers false.
  return std::exchange(videoShown_lastTime, Time::Unscaled()) != Time::Unscaled();
}

void TimeBasedItem::OnVideoShown() {
  if (!TakeRewardTurn()) return;
  if (IsBonus(rewardType)) {
    if (const auto bonus = node->Get<OfferedBonus>()) bonus->ActivateBonus();
  } else if (const auto wallet = RewardedVideoController::Instance) {
    if (rewardType == TypeOfReward::Free) wallet->FreeReward();
    if (rewardType == TypeOfReward::Video) wallet->VideoReward();
  }
  // The cool-down comes first, because UpdateEffect shows whatever `available` says by then.
  StartCoolDown();
  UpdateEffect();
  if (itemIndex == offers::kCoinChest || itemIndex == offers::kFreeChest) {
    AddProgress(TypeAchive::OpenChest);
    AddProgress(TypeAchive::Daily_OpenChest);
  }
  LogUse(rewardType, isInInappShop);
}

void TimeBasedItem::UpdateEffect() {
  Show(availableEffect, available);
  if (IsBonus(rewardType)) {
    if (const auto bonus = node->Get<OfferedBonus>()) bonus->BonusSetActive(available);
  } else if (available && rewardType != TypeOfReward::VipPoint) {
    UpdateLabel();
  }
}

void TimeBasedItem::UpdateLabel() {
  // A language change during the rest also writes the phrase here; the next Update puts the
  // countdown back.
  if (timerLabel && LocalizationAssistant::main) Write(timerLabel, Phrase(availableVideoText));
}

}  // namespace economy
