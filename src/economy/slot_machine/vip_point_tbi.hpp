/*
 * Declares a time-based offer that tracks its remaining videos under its own preference key and
 * shows them through a label and a two-state button sprite.
 */
#pragma once

#include "economy/offers/time_based_item.hpp"

namespace economy {

// Gives a VIP point for several videos, and then rests.
class VIPPoint_TBI : public TimeBasedItem {
 public:
  int videosToUnlock = 5;
  int videosLeft = -1;
  Handle<Label> videosLeftLabel;
  Handle<UISprite> buttonSprite;
  SpritePtr activeButtonSprite;
  SpritePtr inactiveButtonSprite;
  std::string videosLeftPrefKey = "VideosLeft";

  void OnClick();
  void OnVideoShown() override;
  void OnItemStartAvailable() override;
  void UpdateEffect() override { UpdateLabel(); }
  void UpdateLabel() override;
  void UpdateButton(bool value);

  void OnEnable() override;
  // Replaces the base class's handler, so whatever the base does on disabling does not run for
  // this offer.
  void OnDisable() override {}

 private:
  void SetVideosLeft(int count);
  std::string VideosLeftKey() const;
};

}  // namespace economy
