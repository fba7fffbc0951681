#pragma once

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace economy {

// Pays the wheel's prizes.
class RewardManager : public Single<RewardManager> {
 public:
  enum class RewardType { money = 1, crystals, milk, customs };  // the last two pay nothing

  void AddCurrency(RewardType type, int val);
};

}  // namespace economy
