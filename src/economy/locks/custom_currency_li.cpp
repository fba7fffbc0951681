/*
 * Specialises the basic lock for coins, crystals, videos and VIP items. Configure copies a record
 * into the lock and initialises it; InitLockItem lets the base read the stored state, then brings
 * the currency icon and the VIP marks in line and raises onInitialized. A tap on the overlay ends
 * in ShowLockDialog, which picks the way to pay by currency first and by type of lock second.
 */
#include "economy/locks/custom_currency_li.hpp"

#include "economy/notices.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

namespace {

constexpr int kSquidIndex = 45;  // a slime whose unlocks are followed apart from its list's

// Walks down one named child at a time; a missing step leaves the handle null and the remaining
// names are skipped.
Handle<UISprite> FindCurrencyIcon(Handle<Node> below) {
  for (const char* name : {"cc_LockUI", "cc_CurrencyContainer", "cc_CurrencyIcon"}) {
    if (below) below = below->Find(name);
  }
  return below ? below->Get<UISprite>() : nullptr;
}

}  // namespace

void CustomCurrencyLI::Configure(const LockInfo& info) {
  category = info.category;
  typeLock = info.typeLock;
  currencyType = info.currencyType;
  itemIndex = info.itemIndex;
  lockOnStart = info.IsLockable();
  price = info.price;
  startCountAds = info.startCountAds;
  useCustomAnalytics = info.useCustomAnalytics;
  customAnalyticsMessage = info.customAnalyticsMessage;
  useNewAchieveFeature = info.useNewAchieveFeature;
  typeAchive = info.typeAchive;
  // OnEnable initialises as well, so the fields above are filled in before the node is switched.
  node->SetActive(info.IsEnableLockItem);
  InitLockItem();
}

void CustomCurrencyLI::Start() { InitLockItem(); }

void CustomCurrencyLI::InitLockItem() {
  isVIPItem = typeLock == TypeOfLock::VIP;
  // With lockOnStart off, IsOpen is true and the base returns before Lock, which would reset
  // available. The stored state thus survives for UpdateVipMarks, and the overlay stays off.
  if (isVIPItem) lockOnStart = false;
  LockItem::InitLockItem();
  UpdateCurrencyIcon();
  UpdateVipMarks();
  onInitialized();
}

void CustomCurrencyLI::UpdateCurrencyIcon() {
  if (!currencyIcon) currencyIcon = FindCurrencyIcon(node);
  if (!currencyIcon) return;
  if (const auto dialogs = CustomCurrencyController::Instance) {
    currencyIcon->sprite =
        currencyType == CurrencyType::Money ? dialogs->defaultCurrencyIconSprite : dialogs->customCurrencyIconSprite;
  }
  currencyIcon->node->SetActive(useCurrecnyIcon);
}

void CustomCurrencyLI::UpdateVipMarks() {
  Show(vipIcon, isVIPItem);
  if (!poppupButton) return;
  // The popup covers a VIP item only until its stored state says unlocked, while the VIP icon
  // stays on afterwards.
  const bool isWaitingToBeWon = isVIPItem && vipIcon && !available;
  const auto picture = poppupButton->Get<UISprite>();
  if (isWaitingToBeWon && picture && cellPicture) picture->sprite = cellPicture->sprite;
  poppupButton->SetActive(isWaitingToBeWon);
}

void CustomCurrencyLI::ShowLockDialog() {
  // Crystals are settled before typeLock is looked at and go through CustomCurrencyController, so
  // they need no RVC.
  if (currencyType == CurrencyType::Crystals) {
    if (const auto dialogs = CustomCurrencyController::Instance) dialogs->ShowBuyDialog(Handle<CustomCurrencyLI>(this));
    return;
  }
  if (typeLock == TypeOfLock::Shop) return LockItem::ShowLockDialog();
  if (typeLock != TypeOfLock::Simple || !RVC) return;
  if (!AdsManager::IsRewardedAvailable()) return TellNoVideo();
  // Through the dialog and out again, so the video starts at once.
  LockItem::ShowLockDialog();
  RVC->SimpleLockDialogYes();
  RVC->CloseSimpleLockDialog();
}

void CustomCurrencyLI::AddLog_AnalitycsEvent() {
  // analyticsOnlyADS silences the price events alone. A custom message wins over the squid's, and
  // a VIP lock logs nothing here.
  if (typeLock == TypeOfLock::Shop && !analyticsOnlyADS) {
    AnalyticsEventer::AddLog((currencyType == CurrencyType::Crystals ? "Crystal_" : "Coin_") + categoryName);
  } else if (typeLock == TypeOfLock::Simple) {
    AnalyticsEventer::AddLog(useCustomAnalytics         ? customAnalyticsMessage
                             : itemIndex == kSquidIndex ? "AD_open_squid"
                                                        : "AD_" + categoryName);
  }
}

void CustomCurrencyLI::ShowLockText() { TellUnlockInSlotMachine(); }

}  // namespace economy
