/*
 * Connects the platform's ad network to AdsManager. After a short delay it starts the network,
 * whose onInitialized leads to InitAds; that registers this object as the back-end and books the
 * set-up of each kind in use. A set-up subscribes to the network's events before it asks for its
 * first ad. From then on the events drive the loading: a failed load is tried again later, and a
 * rewarded video that was closed or could not be displayed is followed by another load.
 */
#include "shell/ads/ad_mediation_manager.hpp"

#include "engine/core/log.hpp"
#include "look/hints.hpp"
#include "platform/ad_network.hpp"
#include "shell/loading/loading_screen.hpp"

namespace shell {

using platform::AdNetwork;

namespace {

using Words = const std::string&;

constexpr float kStartDelay = 2;
constexpr int kMostDoublings = 6;

}  // namespace

Routine AdMediationManager::Start_Cor() {
  DebugLog("AdMediationManager Start!");
  co_await Seconds(kStartDelay);
  // Subscribed before Initialize, so that the event cannot be missed however soon it comes.
  AdNetwork::Get().onInitialized.Add(this, &AdMediationManager::InitAds);
  AdNetwork::Get().Initialize(adsManager->sdkKey);
}

void AdMediationManager::InitAds() {
  useLogging = adsManager->useLogging;
  AdsManager::InitAds(this);
  if (adsManager->useNormalBanner) SetUpLater("InitializeBannerAds", &AdMediationManager::InitializeBannerAds);
  if (adsManager->useInterstitialBanner)
    SetUpLater("InitializeInterstitialAds", &AdMediationManager::InitializeInterstitialAds);
  if (adsManager->useRewardBasedVideo) SetUpLater("InitializeRewardedAds", &AdMediationManager::InitializeRewardedAds);
}

void AdMediationManager::SetUpLater(const char* name, Step setUp) {
  DebugLog(fmt::format("Start AdInitCoroutine: {} | AdsInitDelay: {}", name, adsInitDelay));
  // Grows with each kind in use. With a step of 1 the three are set up after 1, 2 and 3; without
  // the banner the other two move up to 1 and 2.
  adsInitDelay += adsInitDelayStep;
  After(adsInitDelay, {this, setUp});
}

void AdMediationManager::InitializeBannerAds() {
  BannerAdUnitId = adsManager->bannerID;
  AdNetwork& network = AdNetwork::Get();
  network.banner.onLoaded.Add(this, [this](Words unit) {
    DebugLog("Banner ad loaded! " + unit);
    OnBannerAdLoaded(true);
  });
  network.banner.onLoadFailed.Add(
      this, [this](Words unit, Words error) { DebugLog("Banner ad failed to load! " + unit + "|" + error); });
  network.CreateBanner(BannerAdUnitId, platform::BannerPosition::BottomCenter, kClear);
}

void AdMediationManager::InitializeInterstitialAds() {
  InterstitialAdUnitId = adsManager->interstitialID;
  AdNetwork::UnitEvents& events = AdNetwork::Get().interstitial;
  events.onLoaded.Add(this, [this](Words unit) {
    DebugLog("Interstitial loaded! " + unit);
    // The next row of failures starts again from the shortest wait.
    interstitialRetryAttempt = 0;
  });
  events.onLoadFailed.Add(this, [this](Words, Words error) {
    DebugLog("Interstitial failed to load with error code: " + error);
    Retry(&AdMediationManager::LoadInterstitial, interstitialRetryAttempt);
  });
  LoadInterstitial();
}

void AdMediationManager::InitializeRewardedAds() {
  RewardedAdUnitId = adsManager->rewardedID;
  AdNetwork::UnitEvents& events = AdNetwork::Get().rewarded;
  events.onLoaded.Add(this, [this] {
    DebugLog("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
  });
  events.onLoadFailed.Add(this, [this](Words, Words error) {
    DebugLog("Rewarded ad failed to load with error code: " + error);
    Retry(&AdMediationManager::LoadRewardedAd, rewardedRetryAttempt);
  });
  events.onDisplayFailed.Add(this, [this](Words, Words error) {
    DebugLog("Rewarded ad failed to display with error code: " + error);
    // The player pressed "Watch" and would otherwise see nothing happen; the offer stays open to try again.
    look::Toast(Phrase("video/failed"), look::Icon("video"));
    LoadRewardedAd();
    AdsManager::OnRewardedVideoFailed();
  });
  events.onHidden.Add(this, [this] {
    DebugLog("Rewarded ad dismissed");
    LoadRewardedAd();
    // Closed without a reward, the video loses its callback; after a reward it is already empty.
    currentRewardCallback = nullptr;
    RewardedAdCompleteEvent();
  });
  AdNetwork::Get().onRewardReceived.Add(this, [this] {
    DebugLog("Rewarded ad received reward");
    // Emptied before the call, so that a callback which starts another video does not have its new
    // callback wiped.
    std::exchange(currentRewardCallback, nullptr)();
    RewardedAdCompleteEvent();
  });
  LoadRewardedAd();
}

void AdMediationManager::LoadInterstitial() {
  if (!HoldBack(&AdMediationManager::LoadInterstitial)) AdNetwork::Get().LoadInterstitial(InterstitialAdUnitId);
}

void AdMediationManager::LoadRewardedAd() {
  if (!HoldBack(&AdMediationManager::LoadRewardedAd)) AdNetwork::Get().LoadRewarded(RewardedAdUnitId);
}

// True when the load must wait. The load is then booked again and comes back through here, so it
// looks every adsDelayBeforeLoad until the loading screen has gone.
bool AdMediationManager::HoldBack(Step load) {
  if (LoadingScreen::isShown) After(adsDelayBeforeLoad, {this, load});
  return LoadingScreen::isShown;
}

// The count belongs to the caller's kind of ad and is raised before use, so the waits are 2, 4, 8,
// 16, 32 and 64, and then stay at 64. The limit also keeps the shift in range however long the
// failures go on.
void AdMediationManager::Retry(Step load, int& attempt) {
  After(1 << std::min(++attempt, kMostDoublings), {this, load});
}

// With no video ready the callback is dropped and the caller hears nothing, so ask
// IsRewardedAvailable first.
void AdMediationManager::ShowRewarded(Callback<> rewardCallback) {
  if (!IsRewardedAvailable()) return;
  // Stored before the video is shown, because the reward event looks for it here.
  currentRewardCallback = std::move(rewardCallback);
  AdNetwork::Get().ShowRewarded(RewardedAdUnitId);
}

bool AdMediationManager::IsRewardedAvailable() { return AdNetwork::Get().IsRewardedReady(RewardedAdUnitId); }

void AdMediationManager::DebugLog(const std::string& line) const {
  if (useLogging) Log::Info("{}", line);
}

}  // namespace shell
