/*
 * Runs a sound while a held pointer moves: a press starts it paused, timed looks pause or resume
 * it, and letting go stops it.
 */
#include "toys/ice_stretch_fluid/fluid/fzr_fluid_sound.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"

namespace Fluid_Zarn {

void FZR_FluidSound::Update() {
  if (!Input::PointerHeld()) {
    if (std::exchange(isTouch, false)) slimeSoundSource->Stop();
    return;
  }
  if (Input::PointerPressed() && !std::exchange(isTouch, true)) {
    slimeSoundSource->Play();
    slimeSoundSource->Pause();
    timeCheckSlimeSound = 0;
  }

  const Vec2 mousePos = Input::PointerPosition();
  // A press zeroes the timer, so the first look comes in that same frame. Movement is measured
  // since the last held frame.
  if ((timeCheckSlimeSound -= Time::Delta()) <= 0) {
    if (SqrLength(mousePos - oldMousePos) < 1e-10f) {
      slimeSoundSource->Pause();
    } else if (!slimeSoundSource->IsPlaying()) {
      slimeSoundSource->UnPause();
    }
    timeCheckSlimeSound = timerCheckSlimeSound;
  }
  oldMousePos = mousePos;
}

}  // namespace Fluid_Zarn
