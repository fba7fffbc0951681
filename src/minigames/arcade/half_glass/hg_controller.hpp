#pragma once

#include "minigames/pouring/pouring_game.hpp"
#include "minigames/pouring/pouring_offer.hpp"

namespace half_glass {

using namespace engine;

// Half glass. An attempt waits, frozen, for its first line; then the water pours, and must fill every glass before the
// countdown ends. The more ink is left, the more a win pays.
class HG_Controller : public Single<HG_Controller, pouring::PouringGame> {
 public:
  static constexpr const char* kLevelKey = "HG_Controller_CurrentLevel";
  static constexpr const char* kLevelPrefix = "HG_Level_";
  static constexpr int kThriftyPercent = 80;  // of the ink: so much left doubles the crystals

  HG_Controller();

  void ResetLevel(bool firstInitLevel) override;
  void SetLevelSize(float value) override;
  void FirstCurveWasCreated() override;

 private:
  Reward WinReward() const override;
  void OnAttemptOver(bool isWin) override;
  void ShowAdAfterFill() override { ShowReviewOrInterstitial(currentLevel); }
};

class HG_TBI : public pouring::PouringOffer {
  std::string EventName() const override {
    return type == pouring::HG_TBI_Type::Hint ? "AD_Help_Glass" : "AD_x2Win_Glass";
  }
};

}  // namespace half_glass
