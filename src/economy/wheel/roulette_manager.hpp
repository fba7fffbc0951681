#pragma once

#include <vector>

#include "economy/wheel/reward_manager.hpp"

namespace economy {

class Roulette;
class RoulettePrize;

// Builds the wheel's sectors.
class RouletteManager : public Single<RouletteManager> {
 public:
  struct RouletteItem {
    RewardManager::RewardType type{};
    int chance = 10;  // per cent
    SpritePtr sprite;
    AudioClipPtr sound;
    int quantity = 5;
    int randomMultiplier = 10;
    Vec2 randomValues{10, 200};

    void SetRandomQuantuty();
  };

  Handle<RoulettePrize> protoform;
  Handle<Roulette> roulette;
  bool useHalfOffset = true;    // the pointer starts between two sectors
  bool useRandomValues = true;  // random amounts and equal chances
  std::vector<RouletteItem> items;
  bool isInit = false;

  // Only the first call counts.
  void Init();
};

}  // namespace economy
