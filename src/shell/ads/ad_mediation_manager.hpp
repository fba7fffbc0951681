#pragma once

#include "shell/ads/ads_manager.hpp"
#include "shell/ads/iads.hpp"

namespace shell {

// The back-end over the platform's ad network. It keeps one ad of each kind loaded, and displays only the video.
class AdMediationManager : public Single<AdMediationManager, IAds> {
 public:
  static inline Event<bool> OnBannerAdLoaded;

  Handle<AdsManager> adsManager;
  float adsInitDelay = 0;
  float adsInitDelayStep = 1;       // the kinds are set up this far apart
  float adsDelayBeforeLoad = 1.5f;  // between looks at whether the loading screen has gone

  void InitAds() override;
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override {}
  void ShowRewarded(Callback<> rewardCallback) override;
  bool IsRewardedAvailable() override;

  void Start() override { StartRoutine(Start_Cor()); }

 private:
  using Step = void (AdMediationManager::*)();

  Routine Start_Cor();
  void SetUpLater(const char* name, Step setUp);
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void LoadInterstitial();
  void LoadRewardedAd();
  bool HoldBack(Step load);
  void Retry(Step load, int& attempt);
  void DebugLog(const std::string& line) const;

  std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId;
  bool useLogging = false;
  int interstitialRetryAttempt = 0, rewardedRetryAttempt = 0;
  Callback<> currentRewardCallback;
};

}  // namespace shell
