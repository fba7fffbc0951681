/*
 * Runs one shop cell: enabling it works out the lock and tint, and a tap goes through the lock
 * check to the shop's SelectItem. The mark comes back separately through SetIsSelected, which the
 * tab's SFG_Shop_Info calls for its cells.
 */
#include "economy/shop/sfg_select_item.hpp"

#include "economy/badges/lia_indicators.hpp"
#include "economy/locks/custom_currency_li.hpp"
#include "economy/notices.hpp"
#include "economy/optional_parts.hpp"
#include "economy/shop/sfg.hpp"
#include "economy/shop/slime_slot_view.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace economy {

void SFG_SelectItem::OnEnable() {
  isLocked = CheckIsLock();
  Show(lockedObj, isLocked);
  if (isUseColorForItem && spriteItem) spriteItem->color = isLocked ? colorLocked : colorUnlocked;
}

void SFG_SelectItem::Start() {
  if (!indicator) indicator = node->GetInChildren<LIA_IndicatorItem>();
  if (!lockItem) lockItem = node->GetInChildren<CustomCurrencyLI>();
  if (indicator && lockItem) indicator->Show(lockItem->itemIndex, gameType, lockItem->category);
  if (slimeSlot) slimeSlot->JoinGameScene();
}

void SFG_SelectItem::SetIsSelected(bool isSelected) {
  Show(selectedObj, isSelected);
  if (slimeSlot) slimeSlot->slotSelected = isSelected;
}

void SFG_SelectItem::SelectThis() {
  // A slime slot without a slime ignores the tap and shows no lock text.
  if (slimeSlot && !slimeSlot->HasSlime()) return;
  // Asked again here, as the level may have risen since OnEnable.
  isLocked = CheckIsLock();
  if (isLocked) return ShowLockText();
  if (indicator) indicator->Clear();
  if (const auto shop = SFG::Instance) shop->SelectItem(itemType, itemIndex, false);
}

void SFG_SelectItem::ShowLockText() {
  if (typeLock == SFG_SelectItem_LockType::VIPContent) TellUnlockInSlotMachine();
  if (typeLock == SFG_SelectItem_LockType::LevelReached) TellReachLevel(unlockValue);
}

// An unlockValue of 10 locks at stored levels 1 to 9 and opens at 10; a missing counter reads as
// level 1.
bool SFG_LevelSelectItem::CheckIsLock() {
  return typeLock == SFG_SelectItem_LockType::LevelReached &&
         unlockValue > static_cast<float>(Store::GetInt(levelKey, 1));
}

}  // namespace economy
