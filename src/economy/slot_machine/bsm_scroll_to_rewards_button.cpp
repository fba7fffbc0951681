/*
 * Slides the view by setting its offset anew each frame, with isAnimated keeping a second click
 * from starting a rival slide.
 */
#include "economy/slot_machine/bsm_scroll_to_rewards_button.hpp"

#include "engine/core/time.hpp"
#include "engine/ui/scroll_view.hpp"

namespace economy {

void BSM_ScrollToRewardsButton::OnClick() {
  Log::Info("OnClick");
  if (!isAnimated) StartRoutine(Scroll_Cor());
}

Routine BSM_ScrollToRewardsButton::Scroll_Cor() {
  isAnimated = true;
  for (float timer = 0; timer < animationTimer; timer += Time::Delta()) {
    sv->SetOffset(Lerp(winItemStartPosition.y, resultWinItemPosition.y, timer / animationTimer));
    co_await NextFrame();
  }
  // The loop ends without drawing the ratio 1, so the exact end is set here.
  sv->SetOffset(resultWinItemPosition.y);
  isAnimated = false;
}

}  // namespace economy
