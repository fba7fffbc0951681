#pragma once

#include "engine/scene/component.hpp"

namespace Fluid_Zarn {

// Trickles coins and crystals while a finger is down. All four values are doubled at the start.
class FZR_Rewarding : public engine::Component {
 public:
  float moneyPerSecond = 1;  // payments, not coins
  float crystalsPerSecond = 0.016f;
  int moneyRewardValue = 1;
  int crystalsRewardValue = 1;

  void Start() override;
  void Update() override;

 private:
  float timeToReward_money = 0;
  float timeToReward_crystals = 0;
};

}  // namespace Fluid_Zarn
