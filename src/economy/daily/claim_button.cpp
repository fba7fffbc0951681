/*
 * Passes a tap on to the daily rewards controller, once for each time the button is enabled.
 */
#include "economy/daily/claim_button.hpp"

#include "economy/daily/daily_rewards_controller.hpp"
#include "engine/ui/button.hpp"

namespace Zib {

void ClaimButton::Start() {
  drc = DailyRewardsController::Instance;
  if (!drc) Log::Error("DailyRewardsController.Instance not found!");
}

void ClaimButton::OnClick() {
  if (!isEnabled || !drc) return;
  // Before the claim, so that a second tap finds the button off, and a claim that enables it again
  // has the last word.
  DisableButton();
  drc->ClaimCurrentDailyReward();
}

void ClaimButton::EnableButton() { isEnabled = buttonCollider->interactable = true; }

void ClaimButton::DisableButton() { isEnabled = buttonCollider->interactable = false; }

}  // namespace Zib
