#pragma once

#include "economy/locks/lock_item.hpp"

namespace economy {

// The lock of every list cell and shop item: coins, crystals, or videos that start with no dialog.
// AddLock (lock_plate.hpp) puts one on a cell.
class CustomCurrencyLI : public LockItem {
 public:
  CurrencyType currencyType = CurrencyType::Money;
  bool useCurrecnyIcon = true;
  Handle<UISprite> currencyIcon;
  bool isVIPItem = false;
  Handle<Node> vipIcon;
  Handle<Node> poppupButton;  // over a VIP item not yet won; it shows `cellPicture`
  Handle<UISprite> cellPicture;
  OptimItemInfo_Category category = OptimItemInfo_Category::Category1;
  bool useCustomAnalytics = false;
  std::string customAnalyticsMessage = "Custom_Message";
  bool analyticsOnlyADS = false;
  Event<> onItemUnlock;   // not raised here: see onUnlockLocal
  Event<> onInitialized;  // lets the plate follow the currency

  // Takes over a record, switches the lock's node to match, and initialises.
  void Configure(const LockInfo& info);

  void InitLockItem() override;
  void AddLog_AnalitycsEvent() override;
  void ShowLockDialog() override;
  void Start() override;

  void ShowLockText();
  // Opens without any event.
  void UnlockItem() { Open(); }

 private:
  void UpdateCurrencyIcon();
  void UpdateVipMarks();
};

}  // namespace economy
