#pragma once

#include "economy/locks/lock_item.hpp"

namespace economy {

// A video lock that keeps a count of its own beside the base's, so `startCountAds` should equal `videosToUnlock`.
class CustomVideoCountLI : public LockItem {
 public:
  int videosToUnlock = 5;
  int videosLeft = -1;
  Handle<Label> videosLeftLabel;  // its parent is the badge
  std::string videosLeftPrefKey = "VideosLeft";

  void ShowLockDialog() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string VideosLeftKey() const;
  void CountVideo();
  void UpdateLabel();
};

}  // namespace economy
