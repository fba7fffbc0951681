#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "platform/service.hpp"

namespace platform {

enum class BannerPosition { TopCenter, BottomCenter };

// The advertising mediation service. The desktop's always has a video of the game's own to show.
class AdNetwork : public Service<AdNetwork> {
 public:
  struct UnitEvents {
    Event<const std::string&> onLoaded, onHidden;                                 // the unit's id
    Event<const std::string&, const std::string&> onLoadFailed, onDisplayFailed;  // and the error's name
  };

  static std::unique_ptr<AdNetwork> MakeLocal();

  Event<> onInitialized;
  UnitEvents banner, interstitial, rewarded;
  Event<const std::string&> onRewardReceived;  // before the video's onHidden

  // For rehearsing a failure: the next video does not display.
  static inline bool failNextDisplay = false;

  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual void CreateBanner(const std::string& unit, BannerPosition position, Color background) = 0;
  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual void LoadRewarded(const std::string& unit) = 0;
  virtual bool IsRewardedReady(const std::string& unit) const = 0;
  virtual void ShowRewarded(const std::string& unit) = 0;
};

}  // namespace platform
