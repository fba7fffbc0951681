/*
 * Joins the timed claim of the base class to the machine: a click claims and logs the spin, the
 * reward hook rolls the active reels, and the reset hook refreshes the machine's UI.
 */
#include "economy/slot_machine/bsm_free_roll_button.hpp"

#include "economy/slot_machine/bsm_core.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

void BSM_FreeRollButton::OnEnable() {
  RealTimeBehaviour::OnEnable();
  InitRewardsLocal();
}

void BSM_FreeRollButton::MakeFreeRoll() {
  Claim();
  shell::AnalyticsEventer::AddLog("Slot_Spin");
}

void BSM_FreeRollButton::ResetEvent() { BSM_Core::Instance->UpdateUI(); }

void BSM_FreeRollButton::RewardEvent() { BSM_Core::Instance->RollActiveSlots(false); }

}  // namespace economy
