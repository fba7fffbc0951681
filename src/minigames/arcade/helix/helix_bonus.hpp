#pragma once

#include "engine/scene/component.hpp"

namespace helix {

using namespace engine;

enum class HelixBonus_Type { None, Crystal, Immortal };

// A pickup that floats over a ring.
class HelixBonus : public Component {
 public:
  HelixBonus_Type bonusType = HelixBonus_Type::None;
  int crystalRewardValue = 1;
  int curRewardCrystal = 1;

  void Take();
};

}  // namespace helix
