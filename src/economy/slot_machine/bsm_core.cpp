/*
 * Runs the slot machine through Idle, Spin and WaitForClaim. A roll picks its winners at once and
 * records them as unpaid; the turning is only for show. The reels' start and complete events move
 * the state on, and ClaimRewards pays, drops the record and returns to Idle. Leaving or quitting
 * goes through SettleSpin, which jumps to the same payment.
 */
#include "economy/slot_machine/bsm_core.hpp"

#include "economy/bonuses/unpaid_prizes.hpp"
#include "economy/locked_items/locked_items_assistant.hpp"
#include "economy/optional_parts.hpp"
#include "economy/slot_machine/bsm_free_roll_button.hpp"
#include "economy/slot_machine/bsm_slot.hpp"
#include "economy/wallet/balance.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "shell/analytics/analytics_eventer.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

using shell::SoundPlayer;

void BSM_Core::OnCreate() {
  LoadVipPoints();
  for (const Handle<BSM_Slot>& reel : slots) reel->Prepare(slotItemsCount);
}

void BSM_Core::OnEnable() {
  LockedItemsAssistant::OnInitialize.Add(this, &BSM_Core::OnLockedItemsGathered);
  BSM_Slot::OnRollStart.Add(this, &BSM_Core::OnRollStart);
  BSM_Slot::OnRollComplete.Add(this, &BSM_Core::OnRollComplete);
}

void BSM_Core::OnDisable() {
  LockedItemsAssistant::OnInitialize.RemoveAll(this);
  BSM_Slot::OnRollStart.RemoveAll(this);
  BSM_Slot::OnRollComplete.RemoveAll(this);
  // Comes after the handlers are removed, so reel events can no longer change the state while the
  // spin is settled.
  SettleSpin();
}

// ---- VIP points

void BSM_Core::LoadVipPoints() {
  vipPoints = Store::GetInt(vipPointsPrefName, startVipPoints);
  Write(vipPointsLabel, vipPoints);
}

void BSM_Core::SaveVipPoints() {
  Store::SetInt(vipPointsPrefName, vipPoints);
  Write(vipPointsLabel, vipPoints);
}

void BSM_Core::AddVipPoints(int addedValue) {
  vipPoints = AddToBalance(vipPoints, addedValue);
  SaveVipPoints();
  UpdateUI();
  OnVIPPointsChange(vipPoints);
}

void BSM_Core::UseVipPoint() {
  if (vipPoints <= 0 || slotsState != BSM_SlotsState::Idle) return;
  --vipPoints;
  // The point is spent and stored before the reels turn, so a spin that is cut short stays paid
  // for.
  SaveVipPoints();
  RollActiveSlots(false);
  shell::AnalyticsEventer::AddLog("Slot_Spin");
  OnVIPPointsChange(vipPoints);
}

// ---- What the reels hold

void BSM_Core::Init() {
  // Refused until the last spin is claimed, as refilling would replace the prizes still waiting on
  // the reels.
  if (slotsState != BSM_SlotsState::Idle) return;
  for (int i = 0; i < std::ssize(slots); ++i) InitSlotByIndex(i);
  UpdateUI();
}

// The panel was opened before the assistant knew every locked item.
void BSM_Core::OnLockedItemsGathered() {
  // The flag also covers a machine that is not idle: the reels are then refilled after a later
  // roll starts, or by SettleSpin.
  UpdateReinitItemSlots();
  if (slotsState == BSM_SlotsState::Idle) UpdateSlotItems();
}

void BSM_Core::UpdateSlotItems() {
  needToReinitSlots = false;
  // Reel 0 keeps what Init gave it; only the others are refilled.
  for (int i = 1; i < std::ssize(slots); ++i) InitSlotByIndex(i);
  // A refill during a spin can change the winners, so the record is written again to match what
  // will be paid.
  if (slotsState == BSM_SlotsState::Spin) KeepResult();
}

void BSM_Core::InitSlotByIndex(int index) { slots[index]->Init(FillSlotItems(*slots[index])); }

// The result refers to a member, and the next call may overwrite tmpSlotItems, so a reel has to be
// done with it before the next is filled. Without an assistant, slot1Items serves for every reel.
const std::vector<BSM_ItemData>& BSM_Core::FillSlotItems(const BSM_Slot& reel) {
  const auto lia = LockedItemsAssistant::Instance;
  if (!lia || reel.slotType == BSM_SlotType::Money_Crystals) return slot1Items;
  const bool isVip = reel.slotType == BSM_SlotType::VIPLockedItems;
  tmpSlotItems.clear();
  for (const LIA_ItemData& item :
       isVip ? lia->GetItemsForVIPSlot(slotItemsCount) : lia->GetItemsForSlot(slotItemsCount)) {
    tmpSlotItems.push_back({BSM_ItemType::Item, 0, item.liIndex, item.liSprite, item.tint});
  }
  return tmpSlotItems.empty() ? slot1Items : tmpSlotItems;
}

// ---- The controls

bool BSM_Core::IsFreeRollAvailable() const { return !freeRollButton->ClaimToday(); }

void BSM_Core::UpdateUI() {
  if (slotsState != BSM_SlotsState::Idle) return;
  // Exactly one of the three is shown. With a free roll and 3 points it is the free button; the
  // VIP button follows once the free roll is gone.
  Show(freeSpinButton, IsFreeRollAvailable());
  Show(vipSpinButton, IsVIPRollAvailable());
  Show(disabledUI, !IsFreeRollAvailable() && !IsVIPRollAvailable());
  for (const Handle<BSM_Slot>& reel : slots) reel->UpdateSlotActive();
  SetClaimInactive();
}

void BSM_Core::SetClaimActive() {
  Show(claimButton, true);
  respinButton->interactable = true;
  if (SoundPlayer::Instance) SoundPlayer::Instance->StopLoopSound();
  shell::PlaySound(stopLastSlotSound);
  slotsState = BSM_SlotsState::WaitForClaim;
}

void BSM_Core::SetClaimInactive() {
  Show(claimButton, false);
  respinButton->interactable = false;
}

// ---- The spin

void BSM_Core::RollActiveSlots(bool isRespin) {
  // A re-spin may also start from WaitForClaim; the prizes shown there are then never paid, and
  // KeepResult records the new ones.
  if (slotsState != BSM_SlotsState::Idle && !(isRespin && slotsState == BSM_SlotsState::WaitForClaim)) return;
  currentRollActiveSlotsCount = 0;
  for (const Handle<BSM_Slot>& reel : slots) {
    if (reel->isActive) reel->Roll();
  }
  // Recorded while the reels still turn, so that a spin killed halfway can be paid later. This
  // needs Roll to have settled the winner by the time it returns.
  KeepResult();
}

void BSM_Core::KeepResult() const {
  std::vector<BSM_ItemData> prizes;
  for (const Handle<BSM_Slot>& reel : slots) {
    if (reel->isActive) prizes.push_back(reel->Winner()->prize);
  }
  UnpaidPrizes::Keep(UnpaidPrizes::Source::Slots, prizes);
}

void BSM_Core::OnRollStart(int) {
  // Each reel reports its start, but only the first one switches the controls, the sound and the
  // state.
  if (++currentRollActiveSlotsCount > 1) return;
  for (const Handle<Node>& control : {freeSpinButton, vipSpinButton, disabledUI}) Show(control, false);
  SetClaimInactive();
  if (SoundPlayer::Instance) SoundPlayer::Instance->PlayLoopSound(rollSound);
  slotsState = BSM_SlotsState::Spin;
  constexpr float kRefillDelay = 0.5f;  // by then the reels are a blur
  if (needToReinitSlots) After(kRefillDelay, {this, &BSM_Core::UpdateSlotItems});
}

void BSM_Core::OnRollComplete(int) {
  // With three reels the count goes 2, 1, 0: two stops play the ordinary sound, and the last opens
  // the claim.
  if (--currentRollActiveSlotsCount > 0) return shell::PlaySound(stopSlotSound);
  SetClaimActive();
}

void BSM_Core::ClaimRewards() {
  if (slotsState != BSM_SlotsState::WaitForClaim) return;
  // Set before paying, so a repeated call returns at the check above; UpdateUI also does nothing
  // outside Idle.
  slotsState = BSM_SlotsState::Idle;
  shell::PlaySound(claimRewardsSound);
  for (const Handle<BSM_Slot>& reel : slots) {
    if (reel->isActive) reel->GetItem();
  }
  UnpaidPrizes::Forget(UnpaidPrizes::Source::Slots);
  UpdateUI();
}

// In Idle nothing happens, as ClaimRewards turns back; in WaitForClaim it simply pays.
void BSM_Core::SettleSpin() {
  if (slotsState == BSM_SlotsState::Spin) {
    // The delayed refill may not have run yet. It has to happen while the state is still Spin, or
    // UpdateSlotItems would not record the new winners.
    if (needToReinitSlots) UpdateSlotItems();
    for (const Handle<BSM_Slot>& reel : slots) {
      // Ends the reels' animation, so they do not go on turning after their prizes are paid.
      reel->StopAllRoutines();
      reel->animated = false;
    }
    if (SoundPlayer::Instance) SoundPlayer::Instance->StopLoopSound();
    slotsState = BSM_SlotsState::WaitForClaim;
  }
  ClaimRewards();
}

}  // namespace economy
