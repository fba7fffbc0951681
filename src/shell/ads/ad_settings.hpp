#pragma once

#include <string>

#include "shell/bases/persistent.hpp"

namespace shell {

// The settings of a second ad network, which has no back-end on any platform: it serves nothing and raises nothing.
class AdSettings : public Persistent<AdSettings> {
 public:
  static inline Event<> OnAdsInitEvent, OnAdsNotInitEvent;

  bool useNormalBanner = true;
  bool useInterstitialBanner = true;
  bool useRewardBasedVideo = false;
  float timeBetweenIntBanner = 60;
  float bannersCheckTime = 60;
  std::string rewardedZone = "rewardedVideo", videoZone = "video";
  std::string applicationId, bannerID, interstitialID, rewardedID, nativeID;

  bool IsRewardedAvailable() const { return false; }
  Vec2 BannerSize() const { return {}; }
};

}  // namespace shell
