/*
 * Runs one reel from its list of prizes to the payment. Init fills the cells, and PlayAnimation
 * draws a winner, starts the motion as a second routine and waits for the same length of time. It
 * then settles the cells and reports the landing, after which GetItem can pay. Both routines share
 * the timer length and the two offsets that AimAtWinner works out.
 */
#include "economy/slot_machine/bsm_slot.hpp"

#include <algorithm>

#include "economy/optional_parts.hpp"
#include "economy/slot_machine/bsm_indicator.hpp"
#include "economy/slot_machine/bsm_lamps_controller.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

constexpr std::string_view kMotion = "SlotRollAnimation";

void BSM_Slot::Prepare(int cellCount) {
  while (std::ssize(slotItems) < cellCount) slotItems.push_back(Instantiate(itemProtoform, itemsContainer));
}

void BSM_Slot::Init(const std::vector<BSM_ItemData>& prizes) {
  // The number of cells is fixed by the first fill. If 8 prizes come later to a reel of 6 cells,
  // filledCount is 6 and the last two are left out.
  if (slotItems.empty()) Prepare(static_cast<int>(prizes.size()));
  filledCount = static_cast<int>(std::min(prizes.size(), slotItems.size()));
  for (int i = 0; i < std::ssize(slotItems); ++i) {
    if (i < filledCount) slotItems[i]->Init(prizes[i]);
    slotItems[i]->node->SetActive(i < filledCount);
  }
  itemsContainer->Get<Grid>()->Reposition();
  if (!animated) return sv->ResetPosition();
  // Refilled in mid-spin: the drawn position stands, if there still is a prize at it.
  return winItemIndex < filledCount ? AimAtWinner() : SetItem();
}

void BSM_Slot::UpdateSlotActive() {
  // The VIP reel counts as active whatever was set before.
  if (slotType == BSM_SlotType::VIPLockedItems) isActive = true;
  Show(disabler, !isActive);
  sv->node->SetActive(isActive);
}

void BSM_Slot::SetItem() {
  winItemIndex = Random::Range(0, filledCount);
  AimAtWinner();
}

void BSM_Slot::AimAtWinner() {
  // The length of the whole turns: 6 prizes, 3 turns and cells of 120 give 6 * 3 * 120 = 2160.
  const float rollValue = filledCount * slotAnimationSpinsCount * kCellHeight;
  winItemStartPosition = currentWinPosition = -Winner()->node->LocalPosition().y;
  resultWinItemPosition = winItemStartPosition - rollValue;
}

Routine BSM_Slot::PlayAnimation() {
  // Listeners are told before the draw, so Winner() is not yet this spin's result for them.
  // OnRollComplete comes last, when the winner is in place.
  OnRollStart(static_cast<int>(slotType));
  slotIndicator->SetActive(false);
  // Must come before the motion starts, as it sets both offsets that the motion runs between.
  SetItem();
  StartRoutine(SlotRollAnimation(), kMotion);
  animated = true;
  if (const auto lamps = BSM_LampsController::Instance) lamps->StartSpinAnimation();

  co_await Seconds(AnimationTime());

  animated = false;
  UpdateSlotItemsTransforms();
  if (const auto lamps = BSM_LampsController::Instance) lamps->StartWinAnimation();
  slotIndicator->SetActive(true);
  OnRollComplete(static_cast<int>(slotType));
}

Routine BSM_Slot::SlotRollAnimation() {
  for (currentAnimationTimer = 0; currentAnimationTimer < AnimationTime(); currentAnimationTimer += Time::Delta()) {
    sv->SetOffset(Lerp(winItemStartPosition, resultWinItemPosition, currentAnimationTimer / AnimationTime()));
    co_await NextFrame();
  }
}

// The cells take over the view's offset, so that it does not grow from spin to spin.
void BSM_Slot::UpdateSlotItemsTransforms() {
  // The motion must end first, or a late step could overwrite the zero offset set below.
  StopRoutine(kMotion);
  for (const Handle<BSM_Item>& cell : slotItems) {
    // With 6 cells of 120, a winner at -240 starts at offset 240 and ends at 240 - 2160 = -1920.
    // The shift puts it at -2160, three turns of 720 from the middle, so offset 0 shows it on a
    // view that wraps around.
    cell->node->SetLocalPosition(cell->node->LocalPosition() + Vec3(0, resultWinItemPosition, 0));
  }
  sv->SetOffset(0);
}

void BSM_Slot::UpdateSlotAnimtion() {
  sv->SetOffset(sv->Offset() - animationSpeed);
  currentAnimationTimer += Time::Delta();
  currentWinPosition = MoveTowards(currentWinPosition, resultWinItemPosition, currentAnimationTimer / AnimationTime());
  sv->SetOffset(currentWinPosition);
}

void BSM_Slot::GetItem() {
  // The winner is already drawn while the reel spins, so paying now would give it away early.
  if (animated) return;
  Winner()->AddItem();
  slotIndicator->SetActive(false);
  onPaid(Winner()->prize);
}

}  // namespace economy
