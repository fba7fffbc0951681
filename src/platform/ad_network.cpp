/*
 * Stands in for an ad service on the local machine: each load succeeds, and its event goes through
 * Later instead of being raised inside the call.
 */
#include "platform/ad_network.hpp"

#include <utility>

#include "platform/settings.hpp"
#include "platform/sheets.hpp"

namespace platform {
namespace {

class HouseAds : public AdNetwork {
 public:
  void Initialize(const std::string&) override {
    // With ads disabled, onInitialized is not raised.
    if (Settings::Get().adsEnabled) Later([this] { onInitialized(); });
  }

  void CreateBanner(const std::string& unit, BannerPosition, Color) override {
    Later([this, unit] { banner.onLoaded(unit); });
  }

  void LoadInterstitial(const std::string& unit) override {
    Later([this, unit] { interstitial.onLoaded(unit); });
  }

  void LoadRewarded(const std::string& unit) override {
    Later([this, unit] {
      isVideoLoaded = true;
      rewarded.onLoaded(unit);
    });
  }

  bool IsRewardedReady(const std::string&) const override { return isVideoLoaded; }

  void ShowRewarded(const std::string& unit) override {
    // The video is used up even if showing it fails, so another must be loaded before
    // IsRewardedReady is true again.
    isVideoLoaded = false;
    if (std::exchange(failNextDisplay, false) || !Sheets::current) {
      Later([this, unit] { rewarded.onDisplayFailed(unit, "DisplayFailed"); });
      return;
    }
    const auto closed = [this, unit](bool wasWatched) {
      // The reward goes out before onHidden, and only for a video that was watched.
      if (wasWatched) onRewardReceived(unit);
      rewarded.onHidden(unit);
    };
    Sheets::current->ShowVideo({this, closed});
  }

 private:
  bool isVideoLoaded = false;
};

}  // namespace

std::unique_ptr<AdNetwork> AdNetwork::MakeLocal() { return std::make_unique<HouseAds>(); }

}  // namespace platform
