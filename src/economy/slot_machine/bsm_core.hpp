#pragma once

#include <string>
#include <vector>

#include "economy/slot_machine/bsm_item.hpp"
#include "engine/core/event.hpp"

namespace economy {

class BSM_FreeRollButton;
class BSM_Slot;

enum class BSM_SlotsState { Idle, Spin, WaitForClaim };

// The slot machine, and the wallet of the VIP points that pay for its spins. Every reel wins; there are no
// combinations. A spin that is cut short, by quitting or by leaving the scene, is paid at once; UnpaidPrizes
// sees to one that is killed.
class BSM_Core : public Single<BSM_Core> {
 public:
  using VIPPointsChangeEvent = Event<int>;  // with the new total
  static inline VIPPointsChangeEvent OnVIPPointsChange;

  std::vector<Handle<BSM_Slot>> slots;  // in the order of BSM_SlotType
  BSM_SlotsState slotsState = BSM_SlotsState::Idle;
  int vipPoints = 0;
  int startVipPoints = 2;
  std::string vipPointsPrefName = "BSM_VipPoints";
  Handle<Label> vipPointsLabel;
  Handle<Node> freeSpinButton;
  Handle<Node> vipSpinButton;
  Handle<Node> claimButton;
  Handle<Button> respinButton;
  Handle<Node> disabledUI;  // no spin is possible
  Handle<BSM_FreeRollButton> freeRollButton;
  int slotItemsCount = 20;
  std::vector<BSM_ItemData> slot1Items;  // also fills a reel for which nothing is locked any more
  AudioClipPtr rollSound;
  AudioClipPtr stopSlotSound;
  AudioClipPtr stopLastSlotSound;
  AudioClipPtr claimRewardsSound;
  bool needToReinitSlots = false;  // an item was won, and is still on a reel

  // Fills the reels; for each opening of the panel.
  void Init();
  void UpdateUI();
  bool IsFreeRollAvailable() const;
  bool IsVIPRollAvailable() const { return !IsFreeRollAvailable() && vipPoints > 0; }
  // A re-spin drops the result that is showing.
  void RollActiveSlots(bool isRespin);
  void ClaimRewards();
  void UpdateReinitItemSlots() { needToReinitSlots = true; }

  // No bound: a negative value subtracts.
  void AddVipPoints(int addedValue);
  void DebugAddVipPoints() { AddVipPoints(5); }
  // Buys a spin.
  void UseVipPoint();
  void LoadVipPoints();
  void SaveVipPoints();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnQuit() override { SettleSpin(); }

 private:
  void InitSlotByIndex(int index);
  const std::vector<BSM_ItemData>& FillSlotItems(const BSM_Slot& reel);
  void UpdateSlotItems();
  void OnLockedItemsGathered();
  void OnRollStart(int slotIndex);
  void OnRollComplete(int slotIndex);
  void SetClaimActive();
  void SetClaimInactive();
  void KeepResult() const;
  void SettleSpin();

  std::vector<BSM_ItemData> tmpSlotItems;
  int currentRollActiveSlotsCount = 0;  // reels of this spin that are still turning
};

}  // namespace economy
