/*
 * Polls AdsManager on a real-time timer and switches the offer's controls and the waiting mark in
 * opposition.
 */
#include "shell/ads/rewarded_ads_checker.hpp"

#include "engine/core/time.hpp"
#include "shell/ads/ads_manager.hpp"

namespace shell {

void RewardedAdsChecker::OnEnable() {
  // A zero timer makes the Update below poll at once instead of after checkRepeatTime.
  timer = 0;
  Update();
  // The mark stays until the next poll, two seconds at most by default.
  OnRewardDialogYes.Add(this, [this] { SetBuffering(true); });
}

void RewardedAdsChecker::Update() {
  timer -= Time::UnscaledDelta();
  if (timer > 0) return;
  SetBuffering(!AdsManager::IsRewardedAvailable());
  timer = checkRepeatTime;
}

void RewardedAdsChecker::SetBuffering(bool isBuffering) {
  for (const auto& object : objectsToDisable) {
    if (object) object->SetActive(!isBuffering);
  }
  for (const auto& collider : collidersToDisable) {
    if (collider) collider->SetEnabled(!isBuffering);
  }
  if (bufferingIcon) bufferingIcon->SetActive(isBuffering);
}

}  // namespace shell
