/*
 * Names the ad event of the offer that increases the reward, and leaves other offers unnamed.
 */
#pragma once

#include "minigames/pouring/pouring_offer.hpp"

namespace Zib {

class PP_TBI : public pouring::PouringOffer {
  std::string EventName() const override {
    return type == pouring::HG_TBI_Type::IncreaseReward ? "AD_x2Win_PullPin" : "";
  }
};

}  // namespace Zib
