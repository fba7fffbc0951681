/*
 * Holds the coin balance, numbers and prices the listed locks, and connects the dialogs with
 * rewarded videos. A dialog works on a current lock or offer whose methods are listed on the video
 * event. Its yes method takes the other kind of receiver off that event and requests a video, and
 * the event then pays whoever is still listed. Grants and charges go through AddCurrency, which
 * changes the balance at once, while Update lets the label catch up over several frames.
 */
#include "economy/wallet/rewarded_video_controller.hpp"

#include <algorithm>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/locks/lock_item.hpp"
#include "economy/notices.hpp"
#include "economy/offers/time_based_item.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/balance.hpp"
#include "economy/wallet/coin_count.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/store/store.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/rewarded_ads_checker.hpp"

namespace economy {

namespace {

constexpr std::string_view kBalanceKey = "shopcurrency";
constexpr int kDebugGrant = 100'000;
constexpr int kSlowestCount = 100;  // coins a second
// With the default multipliers a category can list 100 locks before its indices run into those of
// the next one.
constexpr int kIndicesPerCategory = 100;

using Wallet = RewardedVideoController;
constexpr std::array kClosedByVideo{&Wallet::CloseRewardDialog, &Wallet::CloseSimpleLockDialog,
                                    &Wallet::CloseShopLockDialog};

}  // namespace

// A reference to the checker's event, so handlers added under either name share one list.
Wallet::RewardDialogYesEvent& Wallet::OnRewardDialogYes = RewardedAdsChecker::OnRewardDialogYes;

void Wallet::OnCreate() {
  for (const auto close : kClosedByVideo) AdsManager::OnRewardedVideoShown_Lock.Add(this, close);
  // Must come before InitLockItems, which derives prices from this value and then resets
  // videoRewardAmount to it; until this line it is zero.
  startVideoRewardAmount = videoRewardAmount;
  // LoadCurrency may grant coins with a sound, which stays silent without this source.
  aSource = node->Add<AudioSource>();
  // Sets the multipliers that InitLockItems reads for its prices.
  InitListItems();
  InitLockItems();
  LoadCurrency();
  if (dontUseMultipliers) ShowBadge(multiplierLabel, false);
}

void Wallet::Start() {
  OnRewardedVideoControllerLoad();
  // InitLockItems ends with the same reset, but leaves before it when noLockItems is set.
  CheckForVideoRewardIncrease();
}

void Wallet::OnDisable() { AdsManager::OnRewardedVideoShown_Lock.RemoveAll(this); }

// ---- Coins

void Wallet::LoadCurrency() {
  // At this point `currency` still holds the configured start amount, which the next line
  // overwrites.
  startCurrency = currency;
  currency = Store::GetInt(kBalanceKey);
  if (currency == 0 && debug) AddCurrency(kDebugGrant, true, true);
  // Tests the key and not the value, because a stored zero is a spent wallet and no first start.
  // The debug grant above saves the key, so the two grants do not add up.
  if (useCustomCurrency && !Store::Has(kBalanceKey)) AddCurrency(startCurrency, false, true);
  // Coins granted while loading appear at once instead of being counted up.
  showedCurrencyValue = currency;
  Write(currencyLabel, currency);
}

int Wallet::AddCurrency(int value, bool useSound, bool isAddAchievement) {
  OnCurrencyChange(value);
  // The speed for the last thousand coins grows with the change: 500 coins run at 500 a second and
  // take one second, while 30 coins run at the minimum of 100 and take 0.3 seconds.
  currencyUpdateSpeed = static_cast<float>(std::max(std::abs(value), kSlowestCount));
  currency = AddToBalance(currency, value);
  SaveCurrency();
  if (value >= 1 && isAddAchievement) {
    AddProgress(TypeAchive::CollectMoney, value);
    AddProgress(TypeAchive::Daily_CollectMoney, value);
  }
  if (useSound) PlaySound(value < 0 ? spentMoneySound : addRewardSound);
  return value;
}

void Wallet::SaveCurrency() const { Store::SetInt(kBalanceKey, currency); }

void Wallet::ShowBalanceNow() {
  showedCurrencyValue = currency;
  Write(currencyLabel, currency);
}

void Wallet::Update() {
  // CountTowards ends exactly on the balance, so this comparison of a double with an int does
  // become true.
  if (showedCurrencyValue == currency) return;
  showedCurrencyValue = CountTowards(showedCurrencyValue, currency, currencyUpdateSpeed, Time::UnscaledDelta());
  Write(currencyLabel, static_cast<int>(showedCurrencyValue));
}

// ---- The registry

void Wallet::InitListItems() {
  for (size_t category = 0; category < lockItems.size(); ++category) {
    size_t position = 0;
    for (ListItem& item : lockItems[category].listItems) {
      item.useMultiplier = !dontUseMultipliers;
      // Locks beyond the end of the multiplier list keep the multiplier they already have, and are
      // logged.
      if (position < itemsRewardMultiplier.size()) {
        item.multiplier = itemsRewardMultiplier[position++];
      } else {
        Log::Error("LockItems array length more than ItemsRewardMultiplier array length!! LockItems array #{}",
                   category);
      }
    }
  }
}

void Wallet::InitLockItems() {
  if (noLockItems) return;
  if (lockItems.empty()) Log::Error("Lock items array is empty!");
  int firstIndex = 0;
  for (ListOfList& category : lockItems) {
    // With seven multipliers, a category of six locks starts at rank 2 and one of seven at rank 1.
    // In the second category the first index is then 102 or 101.
    int rank = category.listItems.size() < itemsRewardMultiplier.size() ? 2 : 1;
    int index = firstIndex + rank;
    for (ListItem& item : category.listItems) {
      LockItem& lock = *item.lockItem;
      lock.itemIndex = index++;
      if (lock.typeLock == TypeOfLock::Shop) {
        if (autogenerateShopPrices) {
          const float multiplier = item.useMultiplier ? item.multiplier : 1;
          // With a free reward of 500 and a start reward of 2000, rank 2 at multiplier 1 costs 500
          // + 2000 = 2500, and rank 3 at 1.25 costs 1000 + 3750 = 4750.
          lock.price = item.price =
              freeRewardAmount * (rank - 1) + static_cast<int>(multiplier * rank * (startVideoRewardAmount / 2));
        }
        // Advances for shop locks alone, so a simple lock between two of them takes an index but
        // does not raise the next price.
        ++rank;
      }
      // Comes last, so that the lock has its index and price when its own set-up runs.
      lock.InitLockItem();
    }
    firstIndex += kIndicesPerCategory;
  }
  CheckForVideoRewardIncrease();
}

std::string Wallet::GetLockItemCategoryName(Handle<LockItem> lItem) const {
  std::string name = "NoNameCategory";
  for (const ListOfList& category : lockItems) {
    // The search goes on after a match, so a lock listed in two categories gets the name of the
    // later one.
    if (std::ranges::any_of(category.listItems, [&](const ListItem& item) { return item.lockItem == lItem; }))
      name = category.name;
  }
  return name;
}

int Wallet::GetItemRewardMultiplierByIndex(int itemIndex) const {
  // The fraction is cut off, so 1.25 answers 1. An index outside the list throws.
  return static_cast<int>(itemsRewardMultiplier.at(itemIndex));
}

// ---- Lock dialogs

void Wallet::ReleaseLockReceivers() {
  if (!currentLockItem) return;
  AdsManager::OnRewardedVideoShown.Remove(currentLockItem, &LockItem::UpdateByUser);
  AdsManager::OnRewardedVideoShown.Remove(currentLockItem, &LockItem::Unlock);
}

void Wallet::ShowPrice(int price) {
  Write(currentLockItemPriceLabel, price);
  Write(buyPriceLabel, fmt::format("-{}", price));
}

// Dereferences the item that popitTrick picks, so that item must be set before the call.
int Wallet::CurrentPrice() const { return popitTrick ? currentPopLI->priceCoins : currentLockItem->price; }

void Wallet::SetLockItem(Handle<LockItem> item) {
  // Has to run while currentLockItem is still the old lock; afterwards its receivers could not be
  // reached from here.
  ReleaseLockReceivers();
  currentLockItem = item;
  popitTrick = false;
  if (item->typeLock == TypeOfLock::Shop) ShowPrice(item->price);
  // A simple lock is paid for by a video and so joins the video event; a shop lock is paid for in
  // coins and does not.
  if (item->typeLock == TypeOfLock::Simple) {
    AdsManager::OnRewardedVideoShown.Add(item, &LockItem::UpdateByUser);
    AdsManager::OnRewardedVideoShown.Add(item, &LockItem::Unlock);
  }
  const int entry = item->itemIndex - 1;
  // With the default multipliers, itemIndex 4 reads entry 3 and shows 2. Entry 0 and entries past
  // the list, such as those of the second category, leave the badge as it was.
  if (!dontUseMultipliers && entry >= 1 && entry < std::ssize(itemsRewardMultiplier)) {
    Write(multiplierLabel, fmt::to_string(itemsRewardMultiplier[entry]));
    ShowBadge(multiplierLabel, true);
  }
}

void Wallet::SetLockItem(Handle<PricedItem> item) {
  ReleaseLockReceivers();
  currentPopLI = item;
  popitTrick = true;
  ShowPrice(item->priceCoins);
}

void Wallet::ClearLockItem() {
  if (!currentLockItem) return;
  ReleaseLockReceivers();
  currentLockItem = nullptr;
  if (popitTrick) currentPopLI = nullptr;
}

void Wallet::ShowSimpleLockDialog() {
  PlaySound(openWindowSound);
  Show(simpleLockDialogUI, true);
}

void Wallet::CloseSimpleLockDialog() { Show(simpleLockDialogUI, false); }

void Wallet::SimpleLockDialogYes() {
  if (!currentLockItem) return;
  OnRewardDialogYes();
  // An offer that is still listed would be paid by the lock's video.
  ClearTimeBasedItem();
  // Setting the same lock again removes and re-adds its receivers, so it is listed once. This also
  // restores them after SimpleLockDialogNo, which removes them but keeps currentLockItem.
  SetLockItem(currentLockItem);
  ShowVideoBanner();
}

void Wallet::SimpleLockDialogNo() {
  if (currentLockItem) AdsManager::OnRewardedVideoShown.RemoveAll(currentLockItem);
  CloseSimpleLockDialog();
}

void Wallet::ShowShopLockDialog() {
  PlaySound(openWindowSound);
  // The balance decides which of two windows opens, which is why CloseShopLockDialog hides both.
  Show(CanBuy(CurrentPrice()) ? shopLockDialogUI : noMoneyDialogUI, true);
}

void Wallet::CloseShopLockDialog() {
  Show(shopLockDialogUI, false);
  Show(noMoneyDialogUI, false);
}

void Wallet::ShopLockDialogYes() {
  const bool isItemGone = popitTrick ? !currentPopLI : !currentLockItem;
  if (isItemGone) return CloseShopLockDialog();
  // The balance may have changed since the dialog opened. On a refusal the dialog stays open.
  if (!CanBuy(CurrentPrice())) return PlayDeny();
  CloseShopLockDialog();
  if (popitTrick) {
    currentPopLI->BuyForCoins();
  } else {
    currentLockItem->Buy();
  }
  CheckForVideoRewardIncrease();
  PlaySuccess();
}

void Wallet::CloseLockUI(TypeOfLock typeLock) {
  if (typeLock == TypeOfLock::Simple || typeLock == TypeOfLock::Shop) Show(simpleLockUI, false);
  ShowBadge(multiplierLabel, false);
}

void Wallet::UpdateLockUI(TypeOfLock typeLock, bool isOpen) {
  if (typeLock == TypeOfLock::Simple) Show(simpleLockUI, !isOpen);
  if (typeLock == TypeOfLock::Shop) Show(shopLockUI, !isOpen);
}

// ---- Reward dialogs

void Wallet::SetTimeBasedItem(Handle<TimeBasedItem> item, bool) {
  ClearTimeBasedItem();
  currentTimeBasedItem = item;
  AdsManager::OnRewardedVideoShown.Add(item, &TimeBasedItem::OnVideoShown);
}

void Wallet::ClearTimeBasedItem() {
  if (currentTimeBasedItem) AdsManager::OnRewardedVideoShown.Remove(currentTimeBasedItem, &TimeBasedItem::OnVideoShown);
  currentTimeBasedItem = nullptr;
}

void Wallet::ShowRewardDialog(TypeOfReward rewardType, bool changeRewardTypeOnly) {
  PlaySound(openWindowSound);
  currentRewardType = rewardType;
  // The type and the sound have taken effect by now; what is skipped is the label update and the
  // dialog.
  if (changeRewardTypeOnly) return;
  switch (rewardType) {
    case TypeOfReward::Free: UpdateRewardLabelFree(-1); return Show(rewardDialogUIFree, true);
    case TypeOfReward::Video: UpdateRewardLabel(-1); return Show(rewardDialogUI, true);
    case TypeOfReward::Bonus_Coin: return Show(bonusDialogUI_Coin, true);
    case TypeOfReward::Bonus_Crystal: return Show(bonusDialogUI_Crystal, true);
    case TypeOfReward::VipPoint: return;
  }
}

void Wallet::CloseRewardDialog() {
  ClearTimeBasedItem();
  for (const auto& dialog : {rewardDialogUI, rewardDialogUIFree, bonusDialogUI_Coin, bonusDialogUI_Crystal})
    Show(dialog, false);
}

void Wallet::RewardDialogYes(bool) {
  // Kept aside because ClearLockItem empties the handle.
  const Handle<LockItem> lock = currentLockItem;
  // Takes the lock off the video event, so that the offer's video does not unlock it as well.
  ClearLockItem();
  // The handle is passed by value, so the offer outlives the clearing inside the call and ends up
  // listed once.
  SetTimeBasedItem(currentTimeBasedItem);
  switch (currentRewardType) {
    case TypeOfReward::Free:
      // A free reward needs no video, so the offer's receiver is called directly. Closing the
      // dialog then takes the offer off the event, and a later video does not pay it again.
      if (currentTimeBasedItem) currentTimeBasedItem->OnVideoShown();
      CloseRewardDialog();
      // Brings back the handle but not the video receivers, which SetLockItem has to add again.
      currentLockItem = lock;
      return;
    case TypeOfReward::Video: OnRewardDialogYes(); return ShowVideoBanner();
    // The bonus types request their video without raising OnRewardDialogYes.
    case TypeOfReward::Bonus_Coin:
    case TypeOfReward::Bonus_Crystal: return ShowVideoBanner();
    case TypeOfReward::VipPoint: return;
  }
}

void RequestVideo() {
  // A refusal leaves the receivers listed, so callers clear those that the next video must not
  // pay.
  if (!AdsManager::IsRewardedAvailable()) return TellNoVideo();
  AdsManager::ShowRewarded();
}

void Wallet::ShowVideoBanner() { RequestVideo(); }

void Wallet::UpdateRewardLabel(int value) {
  Write(rewardAmountLabel, fmt::format("+{}", value == -1 ? videoRewardAmount : value));
}

void Wallet::UpdateRewardLabelFree(int value) {
  Write(rewardAmountLabelFree, fmt::format("+{}", value == -1 ? freeRewardAmount : value));
}

void Wallet::CheckForVideoRewardIncrease() {
  videoRewardAmount = startVideoRewardAmount;
  // The labels are rewritten too, since an offer may have shown its own amount in them.
  UpdateRewardLabel(-1);
  UpdateRewardLabelFree(-1);
}

// ---- Sounds

void Wallet::PlaySound(const AudioClipPtr& clip) {
  if (clip && aSource) aSource->PlayOneShot(clip);
}

void Wallet::PlaySuccess() {
  PlaySound(successSound);
  AdsManager::OnRewardedVideoShown.Remove(this, &Wallet::PlaySuccess);
}

void PlayDeny() {
  if (const auto wallet = Wallet::Instance) wallet->PlayDeny();
}

std::string Wallet::SecondsToTime(float seconds) {
  // The cap keeps the value within int, because converting a larger float would be undefined.
  const int whole = static_cast<int>(std::min(seconds, 2e9f));
  // Exactly 3600 seconds still reads "60m:00s", while 3601 reads "1h:00m". In the long form the
  // seconds are dropped: 3900 to 3959 all read "1h:05m".
  const bool hasHours = whole > 3600;
  const int major = whole / (hasHours ? 3600 : 60);
  const std::string minor = fmt::format("{:02}", hasHours ? whole / 60 % 60 : whole % 60);
  const Text text =
      hasHours ? Localized(Phrase("common/hours_minutes", major, minor), fmt::format("{}h:{}m", major, minor))
               : Localized(Phrase("common/minutes_seconds", major, minor), fmt::format("{}m:{}s", major, minor));
  return text.Resolve();
}

}  // namespace economy
