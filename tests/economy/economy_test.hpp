/*
 * Gives the economy tests a hub scene they can load again and again, with a video player under
 * their control. Load builds the economy, a screen and the ads, lets the test add its own nodes
 * before anything wakes, and then runs frames until the achievements are ready. Each Load replaces
 * `screen` and `ads`, so handles and references taken earlier belong to the previous scene.
 */
#pragma once

#include <functional>
#include <utility>

#include "economy/achievements/achieve_manager.hpp"
#include "economy/economy_scene.hpp"
#include "economy/locks/lock_plate.hpp"
#include "economy/wallet/custom_currency_data.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "engine/store/store.hpp"
#include "look/look.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/ads/iads.hpp"
#include "support/engine_test.hpp"

namespace economy {

// A video that ends when the test says so.
class HandAds : public IAds {
 public:
  bool isLoaded = true;
  int interstitials = 0;

  void InitAds() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial() override { ++interstitials; }
  // Holds on to the callback instead of calling it; a second request before Finish replaces the
  // first.
  void ShowRewarded(Callback<> rewardCallback) override { reward = rewardCallback; }
  bool IsRewardedAvailable() override { return isLoaded; }

  void Finish() {
    // The stored callback is emptied before it runs, so it cannot run twice, and a new request
    // made from inside it is not wiped out afterwards. The completion event follows the reward.
    std::exchange(reward, {})();
    RewardedAdCompleteEvent();
  }

 private:
  Callback<> reward;
};

class EconomyTest : public EngineTest {
 protected:
  // Loads the hub's economy afresh, as a return to the hub does, and runs until its achievements are built.
  void Load(
      const std::function<void()>& add = [] {}, const HubLinks& links = {}) {
    LoadScene("economy", [&](Handle<Node> root) {
      AddEconomy(root, links);
      screen = look::Screen(root, "test", look::Layer::Hub);
      root->AddChild("ads")->Add<AdsManager>();
      ads = root->Add<HandAds>();
      add();
    });
    AdsManager::InitAds(ads);
    while (!AchieveManager::Instance->isInit) RunFrames();
  }

  // For the `add` of Load, before anything has woken.
  template <class T>
  Handle<T> Unborn() const {
    // Inactive nodes are included, since a component may sit in a panel that starts hidden.
    return screen->Root()->GetInChildren<T>(Inactive::Include);
  }

  // Each call makes a new cell, so several locks can stand on one screen, even with the same
  // index.
  Handle<CustomCurrencyLI> Locked(const LockInfo& info) { return AddLock(look::Cell(screen, "cell"), info, "Test"); }

  void WatchVideo() {
    // One frame passes between the request and the end of the video.
    RunFrames();
    ads->Finish();
  }

  static RewardedVideoController& Coins() { return *RewardedVideoController::Instance; }
  static CustomCurrencyData& Crystals() { return *CustomCurrencyData::Instance; }
  // The row is dereferenced at once, so this suits only kinds whose rows have been built, which
  // Load waits for.
  static Achieve& Row(TypeAchive kind) { return *AchieveManager::Instance->GetAchieveWithType(kind); }

  Handle<Node> screen;
  Handle<HandAds> ads;
};

}  // namespace economy
