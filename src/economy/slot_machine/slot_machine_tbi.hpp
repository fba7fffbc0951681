#pragma once

#include "economy/offers/action_offer.hpp"
#include "economy/slot_machine/bsm_core.hpp"

namespace economy {

// Spins the reels again for a video.
class SlotMachine_TBI : public ActionOffer {
 protected:
  void Reward() override {
    if (BSM_Core::Instance) BSM_Core::Instance->RollActiveSlots(true);
  }
  std::string EventName() const override { return "AD_Slot_Respin"; }
};

}  // namespace economy
