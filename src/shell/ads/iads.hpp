#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace shell {

using namespace engine;

// An advertising back-end. It registers itself with AdsManager once it is ready.
class IAds : public Component {
 public:
  // After a video's reward, and again when the video closes.
  Event<> OnRewardedAdComplete;

  virtual void InitAds() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded(Callback<> rewardCallback) = 0;
  virtual bool IsRewardedAvailable() = 0;

  void RewardedAdCompleteEvent() const { OnRewardedAdComplete(); }
  bool OnRewardedAdCompleteIsNull() const { return OnRewardedAdComplete.IsEmpty(); }
};

}  // namespace shell
