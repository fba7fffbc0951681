/*
 * Hands the colours chosen in the shop to the water and the pen, and keeps the pen off while the
 * shop is open.
 */
#include "minigames/arcade/half_glass/sfg_hg.hpp"

#include "minigames/arcade/half_glass/hg_draw.hpp"
#include "minigames/pouring/hg_water_controller.hpp"

namespace half_glass {

void SFG_HG::Wear(const std::string& type, int index) {
  if (type == kWaterTab) pouring::HG_WaterController::Instance->SetColor(index);
  if (type == kInkTab) HG_Draw::Instance->SetColor(index);
}

void SFG_HG::Suspend(bool isSuspended) {
  const auto draw = HG_Draw::Instance;
  // A pen that was already off stays off when the shop closes.
  if (isSuspended) isActiveDraw = draw->isDrawEnabled;
  draw->DrawSetEnable(!isSuspended && isActiveDraw);
}

}  // namespace half_glass
