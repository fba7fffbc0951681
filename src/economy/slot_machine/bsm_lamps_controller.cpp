/*
 * Plays the ring's patterns as routines that restart the tweens of chosen lamps. Each pattern sets
 * currentLampAnimationTime before its first blink, because BlinkByIndex hands that shared value to
 * the lamp. The flash ends by turning into the chase, which then runs until another pattern
 * replaces it.
 */
#include "economy/slot_machine/bsm_lamps_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"

namespace economy {

void BSM_Lamp::StartAnimation(float animationDuration) {
  alphaTween->duration = animationDuration;
  alphaTween->Restart();
}

void BSM_Lamp::StopAnimation() {
  alphaTween->ResetToBeginning();
  alphaTween->SetEnabled(false);
}

void BSM_LampsController::Run(Routine pattern) {
  // Two patterns at once would fight over the shared index and blink time. An empty ring starts
  // none, since the chase divides by Count().
  StopAllRoutines();
  if (!lamps.empty()) StartRoutine(std::move(pattern));
}

void BSM_LampsController::ResetAnimation() {
  currentLampIndex = currentWinBlickCount = 0;
  for (int i = 0; i < Count(); ++i) ResetByIndex(i);
}

void BSM_LampsController::BlinkAll() {
  for (int i = 0; i < Count(); ++i) BlinkByIndex(i);
}

Routine BSM_LampsController::NormalAnimation() {
  ResetAnimation();
  currentLampAnimationTime = animationSpeed;
  while (true) {
    // The index grows before the blink, so the chase begins at lamp 1; in a ring of 20, lamp 19 is
    // followed by lamp 0.
    currentLampIndex = (currentLampIndex + 1) % Count();
    BlinkByIndex(currentLampIndex);
    co_await Seconds(animationSpeed);
  }
}

Routine BSM_LampsController::SpinAnimation() {
  constexpr int kLampsAtOnce = 3;
  currentLampAnimationTime = spinAnimationSpeed;
  while (true) {
    for (int i = 0; i < kLampsAtOnce; ++i) BlinkByIndex(Random::Range(0, Count()));
    co_await Seconds(winBlinkSpeed);
  }
}

Routine BSM_LampsController::WinAnimation() {
  currentLampAnimationTime = winBlinkSpeed;
  do {
    BlinkAll();
    co_await Seconds(winBlinkSpeed);
  } while (++currentWinBlickCount < winBlinkCount);
  co_await NormalAnimation();
}

}  // namespace economy
