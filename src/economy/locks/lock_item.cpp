/*
 * Runs the life of a lock: it reads the stored state, covers or uncovers the item, and takes it
 * through dialog, payment and opening. ShowLockDialog registers the lock with RVC; Buy or a
 * watched video leads to Unlock, which opens the item and then informs listeners, analytics,
 * achievements and the assistant. InitLockItem builds prefKey, under which the state is saved, so
 * it has to run before any of these.
 */
#include "economy/locks/lock_item.hpp"

#include <algorithm>
#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/locked_items/locked_items_assistant.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

constexpr const char* kByUser = "_ByUser";
constexpr const char* kCountAds = "_CountAds";

}  // namespace

void LockItem::OnEnable() {
  InitLockItem();
  LockedItemsAssistant::OnUnlockItem.Add(this, &LockItem::UpdateUIOnSlotmachineUnlock);
}

void LockItem::OnDisable() { LockedItemsAssistant::OnUnlockItem.Remove(this, &LockItem::UpdateUIOnSlotmachineUnlock); }

void LockItem::InitLockItem() {
  RVC = RewardedVideoController::Instance;
  // Three values hang on this key: the open state under the key itself, the purchase under _ByUser
  // and the videos left under _CountAds. Changing itemIndex or the prefix moves the lock to other
  // saved data.
  prefKey = protoformPrefix + LockKey(itemIndex);
  available = Store::GetInt(prefKey) == 1;
  buyByUser = Store::GetInt(prefKey + kByUser) == 1;
  if (IsOpen()) return UpdateLockUI(true);

  Lock();
  ShowBadge(priceLabel, typeLock == TypeOfLock::Shop);
  if (typeLock == TypeOfLock::Shop) Write(priceLabel, price);
  if (typeLock == TypeOfLock::Simple) {
    UpdateCountAdsLabel();
  } else {
    ShowBadge(currentCountAdsLabelUI, false);
  }
  if (iconTypeLock) iconTypeLock->sprite = typeLock == TypeOfLock::Simple ? iconType_Simple : iconType_Lock;
}

void LockItem::UpdateCountAdsLabel() {
  if (!currentCountAdsLabelUI) return;
  // Keeps the count between 1 and startCountAds: with startCountAds 3, a stored 0 becomes 1 and a
  // stored 5 becomes 3.
  currentCountAds = std::min(std::max(Store::GetInt(prefKey + kCountAds, startCountAds), 1), startCountAds);
  ShowBadge(currentCountAdsLabelUI, startCountAds >= 1);
  Write(currentCountAdsLabelUI, currentCountAds);
}

void LockItem::ShowLockDialog() {
  if (!RVC) return;
  RVC->SetLockItem(Handle(this));
  if (typeLock == TypeOfLock::Simple) RVC->ShowSimpleLockDialog();
  if (typeLock == TypeOfLock::Shop) RVC->ShowShopLockDialog();
}

void LockItem::Unlock() {
  Log::Info("Unlock Item! ByUser: {}", buyByUser ? "True" : "False");
  // One video may reach this twice.
  if (std::exchange(videoShown_lastTime, Time::Unscaled()) == Time::Unscaled()) return;
  if (typeLock == TypeOfLock::Simple) {
    // Saved before the early return, so progress outlasts a restart. From 3 the videos give 2, 1
    // and 0, and only the last goes on to Open.
    Store::SetInt(prefKey + kCountAds, --currentCountAds);
    if (currentCountAds >= 1) return UpdateCountAdsLabel();
  }
  Open();
  OnLockItemUnlock();
  onUnlockLocal();
  AddLog_AnalitycsEvent();
  if (useNewAchieveFeature && typeAchive != TypeAchive::None) AddAchievement();
  const auto assistant = LockedItemsAssistant::Instance;
  if (!buyByUser && assistant) assistant->RemoveItemByIndex(itemIndex);
}

void LockItem::Open() {
  available = true;
  Store::SetInt(prefKey, 1);
  UpdateLockUI(true);
}

void LockItem::Buy() {
  if (!RVC || !RVC->CanBuy(price)) return;
  RVC->AddCurrency(-price, true, true);
  // Marked before Unlock, which reads buyByUser to decide whether the assistant drops the item.
  UpdateByUser();
  Unlock();
}

void LockItem::UpdateByUser() {
  Log::Info("LockItem BuyByUser!");
  Store::SetInt(prefKey + kByUser, 1);
  buyByUser = true;
}

void LockItem::Lock() {
  available = false;
  UpdateLockUI(false);
}

void LockItem::UpdateLockUI(bool isOpen) {
  if (!localLockUI) Log::Warning("Item's local LockUI not found!");
  Show(localLockUI, !isOpen);
}

void LockItem::AddLog_AnalitycsEvent() {
  switch (typeLock) {
    case TypeOfLock::Simple: return AnalyticsEventer::AddLog("AD_" + categoryName);
    case TypeOfLock::Shop: return AnalyticsEventer::AddLog("Coin_" + categoryName);
    case TypeOfLock::VIP: return AnalyticsEventer::AddLog("VIP_" + categoryName);
    case TypeOfLock::LevelRached: return;
  }
}

void LockItem::AddAchievement() {
  Log::Info("AddAchievement {}!", NameOf(typeAchive));
  AddProgress(typeAchive);
}

void LockItem::UpdateUIOnSlotmachineUnlock(int index) {
  if (index != itemIndex) return;
  Log::Info("Item FOUND! UnlockItemIndex: {}", index);
  Log::Info("ReInitItem!");
  // The fresh state comes from the store, so the unlock has to be saved before the event is
  // raised.
  InitLockItem();
}

}  // namespace economy
