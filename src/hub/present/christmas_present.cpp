/*
 * Shows a one-time gift, pays it and puts it away. Start shows it if prefKey is unset, GivePresent
 * on the animated node pays through GiveReward, and after a pause StartEndAnimation plays the
 * tween whose end calls HidePresent.
 */
#include "hub/present/christmas_present.hpp"

#include "economy/wallet/pay.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "shell/date_time.hpp"
#include "shell/sound/sound_player.hpp"

namespace hub {
namespace {

std::string Today() { return shell::DateTime::Now().ToString("MM/dd/yyyy"); }

}  // namespace

void ChristmasPresent::Start() {
  if (debug) {
    Log::Info("Debug_CurrentTime: {}", Today());
    // Debug deletes the key here and ShowPresent then does not write it, so the next start offers
    // the present again.
    Store::Delete(prefKey);
  }
  HidePresent();
  if (!Store::Has(prefKey)) ShowPresent();
}

void ChristmasPresent::ShowPresent() {
  uiPanel->SetActive(true);
  sceneAnimation->SetActive(true);
  if (!debug) Store::SetString(prefKey, Today());
}

void ChristmasPresent::HidePresent() {
  uiPanel->SetActive(false);
  sceneAnimation->SetActive(false);
}

void ChristmasPresent::GiveReward() {
  shell::PlaySound(rewardSound);
  economy::PayCoins(coins);
  economy::PayCrystals(crystals);
  After(idleAfterRewardTime, {this, &ChristmasPresent::StartEndAnimation});
}

void ChristmasPresent::StartEndAnimation() {
  endAnimation->onFinished.Add(this, &ChristmasPresent::HidePresent);
  endAnimation->PlayForward();
}

void ChristmasAnimationEvent::GivePresent() {
  // A repeated event finds presentGot set and pays nothing.
  if (!std::exchange(presentGot, true)) ChristmasPresent::Instance->GiveReward();
}

}  // namespace hub
