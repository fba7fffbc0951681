/*
 * Counts the rewarded videos still needed for one item and keeps the number in the store across
 * sessions. OnEnable loads it, ShowLockDialog subscribes to the next video, and CountVideo lowers
 * it, saves it and redraws the label.
 */
#include "economy/locks/custom_video_count_li.hpp"

#include "economy/optional_parts.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/store/store.hpp"
#include "shell/ads/ads_manager.hpp"

namespace economy {

std::string CustomVideoCountLI::VideosLeftKey() const {
  return fmt::format("{}_ForItem{}", videosLeftPrefKey, itemIndex);
}

void CustomVideoCountLI::OnEnable() {
  // Without a saved count the item starts at videosToUnlock.
  videosLeft = Store::GetInt(VideosLeftKey(), videosToUnlock);
  UpdateLabel();
  InitLockItem();
}

void CustomVideoCountLI::OnDisable() {
  if (!RVC) return;
  RVC->CloseLockUI(typeLock);
  RVC->ClearLockItem();
}

void CustomVideoCountLI::ShowLockDialog() {
  LockItem::ShowLockDialog();
  if (!RVC || typeLock != TypeOfLock::Simple) return;
  // Listed once, however often the dialog is opened, or one video would count several times.
  AdsManager::OnRewardedVideoShown.Remove(this, &CustomVideoCountLI::CountVideo);
  AdsManager::OnRewardedVideoShown.Add(this, &CustomVideoCountLI::CountVideo);
}

void CustomVideoCountLI::CountVideo() {
  // One opening of the dialog counts one video: with 5 left, this stores 4, shows x4 and waits for
  // ShowLockDialog to subscribe again.
  AdsManager::OnRewardedVideoShown.Remove(this, &CustomVideoCountLI::CountVideo);
  if (--videosLeft == 0) Unlock();
  Store::SetInt(VideosLeftKey(), videosLeft);
  UpdateLabel();
  InitLockItem();
}

void CustomVideoCountLI::UpdateLabel() {
  if (videosLeft <= 0) return ShowBadge(videosLeftLabel, false);
  Write(videosLeftLabel, fmt::format("x{}", videosLeft));
}

}  // namespace economy
