/*
 * Tallies the drops as they are coloured and collected, shows the share in the glass, and tells
 * the game when no coloured drop is left outside it.
 */
#include "minigames/arcade/pull_pin/pp_win_controller.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/ui/label.hpp"
#include "minigames/arcade/pull_pin/pp_controller.hpp"

namespace Zib {

void PP_WinController::OnEnable() { PP_Controller::OnLevelReset.Add(this, &PP_WinController::ResetValues); }

void PP_WinController::OnDisable() { PP_Controller::OnLevelReset.RemoveAll(this); }

void PP_WinController::AddDrop() {
  const auto game = PP_Controller::Instance;
  if (!game || !game->isStart || totalDrops < currentDrops) return;
  ++currentDrops;
  // Of 50 drops, the last coloured one brings a win if it is the 50th in, but only the countdown
  // if it is the 48th.
  if (--activatedDrops == 0) currentDrops == totalDrops ? game->GameOver(true) : game->ResetTimer(true);
  UpdatePercents();
}

void PP_WinController::ActivateDrop() {
  activatedDrops = Clamp(activatedDrops + 1, 0, totalDrops);
  deactivatedDrops = Clamp(deactivatedDrops - 1, 0, totalDrops);
}

void PP_WinController::ShowWasted(Vec3 point) const {
  if (!puff) return;
  puff->node->SetPosition(point);
  puff->Emit(2);
}

void PP_WinController::ResetValues() {
  totalDrops = currentDrops = deactivatedDrops = activatedDrops = 0;
  UpdatePercents();
}

void PP_WinController::UpdatePercents() {
  // Whole-number division rounds down, so 199 of 200 shows 99%, and 100% means all of them.
  currentPercent = totalDrops > 0 ? Clamp(100 * currentDrops / totalDrops, 0, 100) : 0;
  if (percentsLabel) percentsLabel->SetText(fmt::format("{}%", currentPercent));
}

}  // namespace Zib
