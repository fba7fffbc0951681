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

bool IsPrizePending() {
  return (Roulette::Instance && Roulette::Instance->isToGive) ||
         (BSM_Core::Instance && BSM_Core::Instance->slotsState != BSM_SlotsState::Idle);
}

}  // namespace

void OpenBonusPanel::OnClick() {
  if (!active) {
    if (IsPrizePending()) {
      PlayDeny();
      return look::Toast(Phrase("select/bonuses/prize_first"), look::Icon("gift"));
    }
    look::PlaySound("CloseWindow");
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
