/*
 * Records a chosen water colour or pin skin and announces it, and tells the game whether the shop
 * is open.
 */
#include "minigames/arcade/pull_pin/sfg_pp.hpp"

#include "minigames/arcade/pull_pin/pp_controller.hpp"

namespace Zib {

void SFG_PP::Wear(const std::string& type, int index) {
  if (type == kWaterTab) {
    // Stored before the event, for pieces that are created later.
    PP_Controller::dropsColorIndex = index;
    OnDropsColorSet(index);
  } else if (type == kPinsTab) {
    PP_Controller::pinsSkinIndex = index;
    OnPinSkinSelect(index);
  }
}

void SFG_PP::Suspend(bool isSuspended) { PP_Controller::isShopOpen = isSuspended; }

}  // namespace Zib
