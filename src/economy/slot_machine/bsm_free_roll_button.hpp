#pragma once

#include "economy/daily/real_time_behaviour.hpp"

namespace economy {

// The slot machine's free spin of the day.
class BSM_FreeRollButton : public Zib::RealTimeBehaviour {
 public:
  void MakeFreeRoll();
  void ResetEvent() override;
  void RewardEvent() override;

  void OnEnable() override;
};

}  // namespace economy
