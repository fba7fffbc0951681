#pragma once

#include <string>
#include <vector>

#include "economy/locks/lock_info.hpp"
#include "economy/locks/lock_registry.hpp"
#include "economy/offers/type_of_reward.hpp"
#include "economy/wallet/priced_item.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace economy {

class TimeBasedItem;

// The coin wallet, and the broker between rewarded videos and the locks and offers that they pay for.
// It lives in the hub, so a game that runs alone finds it absent.
class RewardedVideoController : public Single<RewardedVideoController> {
 public:
  using CurrencyChangeEvent = Event<int>;
  using RVLoadedEvent = Event<>;
  using RewardDialogYesEvent = Event<>;

  // Raised with the amount, before the balance changes.
  static inline CurrencyChangeEvent OnCurrencyChange;
  static inline RVLoadedEvent OnRewardedVideoControllerLoad;
  // Raised just before a video is requested for a lock or for coins.
  static RewardDialogYesEvent& OnRewardDialogYes;

  // ---- Coins

  bool debug = false;              // an empty wallet starts rich
  bool useCustomCurrency = false;  // a first start grants `currency`
  int currency = 0;                // the start amount; once created, the balance
  int startCurrency = 0;
  Handle<Label> currencyLabel;
  double showedCurrencyValue = 0;
  float currencyUpdateSpeed = 100;

  // A negative value charges. There is no floor, so test CanBuy first. Answers `value`.
  int AddCurrency(int value, bool useSound, bool isAddAchievement);
  bool CanBuy(int price) const { return currency >= price; }
  void SaveCurrency() const;
  // Ends the label's count at the balance, for a window that speaks of the balance.
  void ShowBalanceNow();

  // ---- The registry, which numbers and prices the locks that are listed in it

  bool noLockItems = false;
  std::vector<ListOfList> lockItems;
  bool autogenerateShopPrices = false;
  bool dontUseMultipliers = false;
  std::vector<float> itemsRewardMultiplier{1, 1.25f, 1.25f, 2, 3, 4, 5};
  Handle<Label> multiplierLabel;  // its parent is the badge

  std::string GetLockItemCategoryName(Handle<LockItem> lItem) const;
  int GetItemRewardMultiplierByIndex(int itemIndex) const;

  // ---- Lock dialogs

  Handle<LockItem> currentLockItem;
  Handle<PricedItem> currentPopLI;
  bool popitTrick = false;  // the dialogs act on currentPopLI
  Handle<Label> currentLockItemPriceLabel;
  Handle<Label> buyPriceLabel;
  Handle<Node> simpleLockUI;
  Handle<Node> shopLockUI;
  Handle<Node> simpleLockDialogUI;
  Handle<Node> shopLockDialogUI;
  Handle<Node> noMoneyDialogUI;

  void SetLockItem(Handle<LockItem> item);
  void SetLockItem(Handle<PricedItem> item);
  void ClearLockItem();
  void ShowSimpleLockDialog();
  void CloseSimpleLockDialog();
  void SimpleLockDialogYes();
  // The player's "no": the next video, whatever it is for, must not count towards this lock.
  void SimpleLockDialogNo();
  void ShowShopLockDialog();
  void CloseShopLockDialog();
  void ShopLockDialogYes();
  void CloseLockUI(TypeOfLock typeLock);
  void UpdateLockUI(TypeOfLock typeLock, bool isOpen);

  // ---- Reward dialogs

  int videoRewardAmount = 2000;  // an offer may replace it for its own dialog
  int startVideoRewardAmount = 0;
  int freeRewardAmount = 500;
  Handle<TimeBasedItem> currentTimeBasedItem;
  TypeOfReward currentRewardType = TypeOfReward::Free;
  Handle<Node> rewardDialogUI;
  Handle<Label> rewardAmountLabel;
  Handle<Node> rewardDialogUIFree;
  Handle<Label> rewardAmountLabelFree;
  Handle<Node> bonusDialogUI_Coin;
  Handle<Node> bonusDialogUI_Crystal;

  void SetTimeBasedItem(Handle<TimeBasedItem> item, bool isClear = false);
  void ClearTimeBasedItem();
  void ShowRewardDialog(TypeOfReward rewardType, bool changeRewardTypeOnly);
  void CloseRewardDialog();
  void RewardDialogYes(bool useSoundOnVideoShown = false);
  void RewardDialogYesInspector() { RewardDialogYes(false); }
  void ShowVideoBanner();
  // -1 stands for the current amount.
  void UpdateRewardLabel(int value);
  void UpdateRewardLabelFree(int value);
  // Back to the start amount.
  void CheckForVideoRewardIncrease();
  void FreeReward() { AddCurrency(freeRewardAmount, true, true); }
  void VideoReward() { AddCurrency(videoRewardAmount, true, true); }

  // ---- Sounds

  AudioClipPtr successSound;
  AudioClipPtr denySound;
  AudioClipPtr addRewardSound;
  AudioClipPtr spentMoneySound;
  AudioClipPtr openWindowSound;
  Handle<AudioSource> aSource;

  void PlaySound(const AudioClipPtr& clip);
  void PlayDeny() { PlaySound(denySound); }
  // Can serve as the receiver of one video.
  void PlaySuccess();
  void PlayAddRewardSound() { PlaySound(addRewardSound); }
  void PlaySpentMoneySound() { PlaySound(spentMoneySound); }

  // "1h:05m" above an hour, else "59m:07s", with the units in the player's language.
  static std::string SecondsToTime(float seconds);

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void InitListItems();
  void InitLockItems();
  void LoadCurrency();
  void ShowPrice(int price);
  int CurrentPrice() const;
  void ReleaseLockReceivers();
};

// The wallet's "no", when there is a wallet.
void PlayDeny();
// Shows a video to the receivers that are listed now, or tells the player that none is loaded.
void RequestVideo();

}  // namespace economy
