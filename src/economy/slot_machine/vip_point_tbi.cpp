/*
 * Counts down the videos that earn a VIP point and keeps the count in the store. Each video shown
 * lowers it; the last one adds the point and starts the cool-down. The count then stays at zero
 * until the offer is available again and a new round begins.
 */
#include "economy/slot_machine/vip_point_tbi.hpp"

#include <algorithm>

#include "economy/optional_parts.hpp"
#include "economy/slot_machine/bsm_core.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/store/store.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace economy {

std::string VIPPoint_TBI::VideosLeftKey() const {
  // The index is part of the key, so offers with different indexes keep separate counts.
  return fmt::format("{}_ForVipPoint{}", videosLeftPrefKey, itemIndex);
}

void VIPPoint_TBI::SetVideosLeft(int count) {
  videosLeft = count;
  Store::SetInt(VideosLeftKey(), count);
}

void VIPPoint_TBI::OnEnable() {
  // A stored count may exceed the present setting: 5 left, with 3 now needed, becomes 3.
  videosLeft = std::clamp(Store::GetInt(VideosLeftKey(), videosToUnlock), 0, videosToUnlock);
  UpdateLabel();
}

void VIPPoint_TBI::OnItemStartAvailable() {
  // A round that was only partly watched keeps its count.
  if (videosLeft <= 0) SetVideosLeft(videosToUnlock);
  UpdateLabel();
}

void VIPPoint_TBI::OnClick() { return available ? RequestReward() : PlayDeny(); }

void VIPPoint_TBI::OnVideoShown() {
  if (!TakeRewardTurn()) return;
  SetVideosLeft(videosLeft - 1);
  // Of 3 videos, the first two only lower the count to 2 and 1; the third brings it to 0 and pays.
  if (videosLeft <= 0) {
    if (BSM_Core::Instance) BSM_Core::Instance->AddVipPoints(1);
    StartCoolDown();
    shell::AnalyticsEventer::AddLog("AD_+1VIPPoint");
  }
  UpdateEffect();
}

void VIPPoint_TBI::UpdateLabel() {
  // Zero is not written, so the label never reads X0.
  if (videosLeft > 0) Write(videosLeftLabel, fmt::format("X{}", videosLeft));
  if (videosLeftLabel) videosLeftLabel->node->SetActive(available);
  UpdateButton(available);
  if (timerLabel) timerLabel->node->SetActive(!available);
}

void VIPPoint_TBI::UpdateButton(bool value) {
  if (buttonSprite) buttonSprite->sprite = value ? activeButtonSprite : inactiveButtonSprite;
}

}  // namespace economy
