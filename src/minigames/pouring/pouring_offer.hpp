#pragma once

#include "economy/offers/action_offer.hpp"

namespace pouring {

enum class HG_TBI_Type { Hint, IncreaseReward };

// A video for the level's hint or for a tripled reward. A game's own offer adds only EventName.
class PouringOffer : public economy::ActionOffer {
 public:
  HG_TBI_Type type = HG_TBI_Type::Hint;

 protected:
  void Reward() override;
};

}  // namespace pouring
