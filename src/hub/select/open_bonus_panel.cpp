/*
 * Opens or closes the bonus panel from one component, depending on its `active` flag. Closing is
 * refused with a toast while a prize is pending. Opening shows the panel first and then readies
 * the calendar, the wheel and the slots, skipping those that have no instance.
 */
#include "hub/select/open_bonus_panel.hpp"

#include "economy/daily/daily_rewards_controller.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "economy/wheel/roulette.hpp"
#include "economy/wheel/roulette_manager.hpp"
#include "engine/ui/scroll_view.hpp"
#include "look/hints.hpp"
#include "look/sounds.hpp"

namespace hub {

namespace {

using namespace economy;

// What holds the panel open: a result of the slots to claim, or a spin that pays when it stops.
const char* PendingPrize() {
  const bool isClaimWaiting = BSM_Core::Instance && BSM_Core::Instance->slotsState == BSM_SlotsState::WaitForClaim;
  // A result to claim goes before a spin, so it is the one named even if the wheel is still
  // turning.
  if (isClaimWaiting) return "select/bonuses/prize_first";
  const bool isSpinning = (Roulette::Instance && Roulette::Instance->isToGive) ||
                          (BSM_Core::Instance && BSM_Core::Instance->slotsState == BSM_SlotsState::Spin);
  return isSpinning ? "select/bonuses/prize_coming" : nullptr;
}

}  // namespace

void OpenBonusPanel::OnClick() {
  if (!active) {
    if (const char* prize = PendingPrize()) {
      PlayDeny();
      return look::Toast(Phrase(prize), look::Icon("gift"));
    }
    look::PlaySound("CloseWindow");
    // Listeners run while the panel is still shown, since it is hidden only after them.
    onFinished();
    return bonusPanel->SetActive(false);
  }
  bonusPanel->SetActive(true);
  if (const auto calendar = Zib::DailyRewardsController::Instance) {
    calendar->OpenRewardsWindow();
    if (uiCenterOnClick) uiCenterOnClick->OnClick();
  }
  if (RouletteManager::Instance) RouletteManager::Instance->Init();
  if (BSM_Core::Instance) BSM_Core::Instance->Init();
}

}  // namespace hub
