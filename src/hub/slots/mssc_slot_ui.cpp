/*
 * Binds a view to a slot, shows its slime, plus sign or lock, and acts on clicks. Binding first
 * empties a slot whose record is gone, then sets up the lock and the picture, and last works out
 * the state from both. A click in the hub puts the slime in hand into the slot and opens the game;
 * inside a game it plays the slot's slime or sends the player to the maker.
 */
#include "hub/slots/mssc_slot_ui.hpp"

#include "economy/locks/custom_currency_li.hpp"
#include "economy/shop/sfg.hpp"
#include "hub/maker/slime_maker.hpp"
#include "hub/slots/mssc.hpp"
#include "hub/slots/mssc_game_scene_helper.hpp"

namespace hub {

void MSSC_SlotUI::OnEnable() {
  economy::LockItem::OnLockItemUnlock.Add(this, &MSSC_SlotUI::UpdateState);
  // An unlock that happened while the view was off was not heard, so the state is worked out anew.
  UpdateState();
}

void MSSC_SlotUI::OnDisable() { economy::LockItem::OnLockItemUnlock.Remove(this, &MSSC_SlotUI::UpdateState); }

void MSSC_SlotUI::JoinGameScene() {
  if (const auto game = MSSC_GameSceneHelper::Instance) game->AddSlot(this);
}

void MSSC_SlotUI::Init(Handle<MSSC> service, MSSC_Slot slot) {
  mssc = service;
  // The slime is searched for by its look, settings and big number, not by the record index that
  // the slot has stored.
  const int record = SlimeRecords::Find(slot.Look(), slot.SlimeSettingsIndex(), slot.SlimeBigInt());
  if (slot.IsHaveSlime() && !SlimeRecords::Exists(record)) {
    slot.SetIsHaveSlime(false);
    slot.DeselectItem();
  }
  if (!slot.IsHaveSlime() && economy::SFG::Instance) slot.DeselectItem();
  slotInfo = slot;
  InitLockItem(slot);
  InitSlime(slot);
  UpdateState();
}

void MSSC_SlotUI::InitLockItem(const MSSC_Slot& slot) {
  economy::LockInfo lock;
  lock.IsEnableLockItem = slot.IsEnableLockItem;
  lock.typeLock = slot.typeLock;
  lock.currencyType = slot.currencyType;
  lock.itemIndex = slot.lockItemIndex;
  // One number fills both fields, since ReadSlot took it from either of them, depending on the
  // kind of lock.
  lock.price = lock.startCountAds = slot.price;
  lockItem->categoryName = "UnlockSlot_" + slot.slotsInfo->gameName;
  lockItem->Configure(lock);
}

void MSSC_SlotUI::InitSlime(const MSSC_Slot& slot) {
  isHaveSlime = slot.IsHaveSlime();
  slimeUI->SetActive(isHaveSlime);
  if (isHaveSlime) UpdateSlimeUI(slot.Look(), SlimeRecords::Read(slot.SlimeSelectIndex()).gift != 0);
}

void MSSC_SlotUI::UpdateState() {
  using enum MSSC_SlotUI_State;
  const bool isLocked = lockItem->node->IsActiveSelf() && !economy::IsUnlocked(lockItem->itemIndex);
  // A slime outranks the lock, so a filled slot can be played even while its lock is closed.
  state = isHaveSlime ? HaveSlime : isLocked ? Locked : Empty;
  iconPlusUI->SetActive(state == Empty);
}

void MSSC_SlotUI::OnSlotClick() {
  if (!mssc || state == MSSC_SlotUI_State::Locked) return;
  const auto game = MSSC_GameSceneHelper::Instance;
  if (!game) {
    if (mssc->blockUIObject->IsActiveSelf()) return;  // another finger has just chosen a slot
    mssc->currentSlot = slotInfo;
    mssc->SetAndPlaySlime();
    InitSlime(slotInfo);
  } else if (HasSlime()) {
    game->PlaySlime(slotInfo);
  } else if (const auto maker = SlimeMaker::Instance; !maker || maker->IsCanMakeNewSlimesOrWarn()) {
    // The game lies over the hub, whose maker knows whether the shelves have room for one more. The shop goes first,
    // or the hub would come up with the time that the shop stopped.
    if (const auto shop = economy::SFG::Instance) shop->CloseShop();
    // The request must be in the store before the hub loads, because MSSC::Start reads it there.
    MSSC_KeystashesFromGame::AskForMaker(game->gameName, slotInfo.slotIndex);
    mssc->LoadSceneWithMaker();
  }
  UpdateState();
}

void MSSC_SlotUI::DeleteUserSlimeInSlot() {
  slotInfo.Clear();
  slotInfo.DeselectItem();
  if (const auto shop = economy::SFG::Instance; shop && slotSelected) shop->SelectDefaultItem();
  Init(mssc, slotInfo);
}

void MSSC_SlotUI::SendAnalytics() { Log::Info("AD_UnlockSlot_{}", slotInfo.slotsInfo->gameName); }

}  // namespace hub
