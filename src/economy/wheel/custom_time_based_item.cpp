/*
 * Decides how the next spin of the wheel is paid for, and starts the spin once it is. UpdateEffect
 * works out the state from the cool-down and the stored count of spins left, and shows the
 * matching button. OnClick takes crystals or requests the reward, and OnVideoShown turns the wheel
 * and stores the new count. When the wheel stops, its event runs UpdateEffect again for the next
 * spin.
 */
#include "economy/wheel/custom_time_based_item.hpp"

#include <algorithm>

#include "economy/notices.hpp"
#include "economy/optional_parts.hpp"
#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wheel/roulette.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

void CustomTimeBasedItem::OnEnable() {
  Roulette::OnRouletteStopped.Add(this, &CustomTimeBasedItem::UpdateEffect);
  TimeBasedItem::OnEnable();
  UpdateEffect();  // a spin may have been settled while it was hidden
}

void CustomTimeBasedItem::OnDisable() {
  Roulette::OnRouletteStopped.RemoveAll(this);
  TimeBasedItem::OnDisable();
}

void CustomTimeBasedItem::UpdateLabel() {
  const Text text = Localized(Phrase("select/bonuses/spin"), "Spin");
  for (const Handle<Node>& button : {freeButton, videoButton, crystalsButton}) {
    // Hidden buttons are included, as at most one of the three shows at a time.
    if (button) Write(button->GetInChildren<Label>(Inactive::Include), text);
  }
}

void CustomTimeBasedItem::UpdateEffect() {
  Roulette& wheel = *rouletteScript;
  CheckLastTimeOnStart(false);
  // A new free spin refills the cycle. With maxCoins 4, the free spin leaves 3, three videos bring
  // it to 0, and from then on crystals are asked for.
  if (available) Store::SetInt(SpinsLeftKey(), wheel.maxCoins);
  wheel.coins = std::max(0, Store::GetInt(SpinsLeftKey(), wheel.maxCoins));

  const bool hasVideoSpins = wheel.coins >= 1 && wheel.coins < wheel.maxCoins;
  state = available ? RouletteState::Free : hasVideoSpins ? RouletteState::Video : RouletteState::Crystals;
  rewardType = state == RouletteState::Video ? TypeOfReward::Video : TypeOfReward::Free;
  if (timerLabel) timerLabel->node->SetActive(!available);
  Show(freeButton, state == RouletteState::Free);
  Show(videoButton, state == RouletteState::Video);
  Show(crystalsButton, state == RouletteState::Crystals && useCrystals);
  wheel.theButton->interactable = !wheel.isToGive;
}

bool CustomTimeBasedItem::CanSpin() const {
  return rouletteScript && rouletteScript->node->IsActiveInScene() && !rouletteScript->isToGive;
}

void CustomTimeBasedItem::OnClick() {
  if (!CanSpin()) return;
  if (state == RouletteState::Crystals) {
    const auto crystals = CustomCurrencyController::Instance;
    // Crystals are paid on the spot, so the spin starts without a reward request.
    return crystals && crystals->SpinRoulette(rouletteScript->crystalPrice) ? OnVideoShown()
                                                                            : TellNotEnough(CurrencyType::Crystals);
  }
  if (state == RouletteState::Video && !shell::AdsManager::IsRewardedAvailable()) return TellNoVideo();
  RequestReward();
}

void CustomTimeBasedItem::OnVideoShown() {
  if (!TakeRewardTurn() || !CanSpin()) return;
  rouletteScript->ApplyRotation();
  // Leaves before the count is stored: a crystal spin takes coins from 0 to -1, and the next
  // UpdateEffect reads the stored 0 back.
  if (state == RouletteState::Crystals) return shell::AnalyticsEventer::AddLog("Crystal_Spin");
  Store::SetInt(SpinsLeftKey(), rouletteScript->coins);
  if (state == RouletteState::Video) return shell::AnalyticsEventer::AddLog("AD_Spin");
  // Only the free spin starts the cool-down; video and crystal spins happen within it.
  StartCoolDown();
  shell::AnalyticsEventer::AddLog("Free_Spin");
}

}  // namespace economy
