/*
 * The game's front door to advertising: static calls that are passed on to the back-end registered
 * with InitAds. Until there is one they do nothing, and no video counts as available. This class
 * itself keeps the pause between interstitials and the list of those waiting for a video's reward.
 */
#include "shell/ads/ads_manager.hpp"

#include "engine/core/log.hpp"
#include "shell/ads/iads.hpp"
#include "shell/analytics/analytics_events_controller.hpp"

namespace shell {

void AdsManager::OnCreate() {
  if (!Settle()) return;
  // Calls are ignored from here until a back-end registers.
  isInit = false;
  DebugLog("AdsManager InitAwake!");
}

// The handle is tested as well, since isInit stays true if the back-end goes away.
bool AdsManager::HasBackEnd() { return isInit && adsScript; }

void AdsManager::InitAds(Handle<IAds> newAdsScript) {
  adsScript = newAdsScript;
  adsScript->OnRewardedAdComplete.Add(&OnVideoComplete);
  isInit = true;
  // Raised once the back-end is in place, so receivers can already use the calls below.
  OnAdsInitEvent();
  DebugLog("AdsManager initialized!");
}

void AdsManager::ShowBanner() {
  if (!HasBackEnd()) return;
  DebugLog("AdsManager ShowBanner!");
  adsScript->ShowBanner();
}

void AdsManager::HideBanner() {
  if (!HasBackEnd()) return;
  DebugLog("AdsManager HideBanner!");
  adsScript->HideBanner();
}

// An instant showing neither heeds the pause nor starts one. With a pause of 60, after a normal
// showing at 0 a normal call at 30 is ignored, while an instant one goes through.
void AdsManager::ShowInterstitial(bool instantShow) {
  if (!HasBackEnd() || !(instantShow || canShowInterstitial)) return;
  DebugLog(instantShow ? "AdsManager ShowInterstitial! Instant!" : "AdsManager ShowInterstitial!");
  adsScript->ShowInterstitial();
  if (!instantShow) {
    canShowInterstitial = false;
    Instance->After(Instance->timeBetweenIntBanner, &UpdateInterstitialAvailable);
  }
  if (const auto counters = AnalyticsEventsController::Instance) counters->UpdateIntBannerEvent();
}

void AdsManager::UpdateInterstitialAvailable() {
  canShowInterstitial = true;
  DebugLog("AdsManager Can Show Interstitial!");
}

void AdsManager::ShowRewarded() {
  if (!HasBackEnd()) return;
  DebugLog("AdsManager ShowRewarded!");
  // Captures the receivers as they are now, so clearing the event in OnVideoComplete does not take
  // the reward from this video.
  adsScript->ShowRewarded([receivers = OnRewardedVideoShown] { receivers(); });
}

bool AdsManager::IsRewardedAvailable() {
  if (!HasBackEnd()) return false;
  const bool isAvailable = adsScript->IsRewardedAvailable();
  DebugLog(isAvailable ? "AdsManager IsRewardedAvailable: True" : "AdsManager IsRewardedAvailable: False");
  return isAvailable;
}

// Receivers last for one video and must be added again for the next.
void AdsManager::OnVideoComplete() {
  OnRewardedVideoShown_Lock();
  OnRewardedVideoShown.Clear();
}

void AdsManager::SetKeys(std::string banner, std::string interstitial, std::string rewarded, std::string key) {
  bannerID = std::move(banner);
  interstitialID = std::move(interstitial);
  rewardedID = std::move(rewarded);
  sdkKey = std::move(key);
}

void AdsManager::DebugLog(std::string_view line) {
  // The calls are static and may come when there is no manager.
  if (Instance && Instance->useLogging) Log::Info("{}", line);
}

}  // namespace shell
