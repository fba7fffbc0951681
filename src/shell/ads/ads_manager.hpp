#pragma once

#include <string>

#include "shell/bases/persistent.hpp"

namespace shell {

class IAds;

// The one door to advertising. Until a back-end has registered, every request is ignored.
class AdsManager : public Persistent<AdsManager> {
 public:
  // Who is paid by the next video. Subscribe, then call ShowRewarded: those subscribed at that moment, and still
  // alive, run once if the video is watched to its end. The list is emptied when a video ends either way; it stays
  // when there was no video to show, or the video failed to display.
  static inline Event<> OnRewardedVideoShown;
  // When a video has ended: after its reward and again as it closes, so a listener must be safe to run twice.
  static inline Event<> OnRewardedVideoShown_Lock;
  // When a video was asked for and could not be shown: what waited for it may go on.
  static inline Event<> OnRewardedVideoFailed;
  using AdsInitEvent = Event<>;
  static inline AdsInitEvent OnAdsInitEvent;

  static inline bool isInit = false;
  static inline bool canShowInterstitial = true;

  bool useLogging = false;
  bool useNormalBanner = true;
  bool useInterstitialBanner = true;
  bool useRewardBasedVideo = false;
  float timeBetweenIntBanner = 60;
  std::string bannerID, interstitialID, rewardedID, sdkKey;

  static void InitAds(Handle<IAds> newAdsScript);
  static void ShowBanner();
  static void HideBanner();
  // One that is not instant passes only while the gate is open, and closes it for `timeBetweenIntBanner`.
  static void ShowInterstitial(bool instantShow = false);
  static void ShowRewarded();
  static bool IsRewardedAvailable();
  static void UpdateInterstitialAvailable();
  void SetKeys(std::string banner, std::string interstitial, std::string rewarded, std::string key);

  void OnCreate() override;

 private:
  static bool HasBackEnd();
  static void OnVideoComplete();
  static void DebugLog(std::string_view line);

  static inline Handle<IAds> adsScript;
};

}  // namespace shell
