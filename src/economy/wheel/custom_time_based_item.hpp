#pragma once

#include "economy/offers/time_based_item.hpp"

namespace economy {

class Roulette;

// The wheel's spin button. A cycle is one free spin, which starts the cool-down; then a video for each of the spins
// that are left; then crystals, until the cool-down is over.
class CustomTimeBasedItem : public TimeBasedItem {
 public:
  enum class RouletteState { Free, Video, Crystals };

  Handle<Roulette> rouletteScript;
  Handle<Node> freeButton;
  Handle<Node> videoButton;
  Handle<Node> crystalsButton;
  RouletteState state = RouletteState::Free;
  bool useCrystals = true;

  void OnClick();
  void OnVideoShown() override;
  void UpdateEffect() override;
  void UpdateLabel() override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanSpin() const;
  std::string SpinsLeftKey() const { return Key() + "_video_shown"; }
};

}  // namespace economy
