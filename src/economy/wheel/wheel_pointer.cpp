/*
 * Knocks the flap aside whenever the disc enters another slice, then lets it swing back.
 */
#include "economy/wheel/wheel_pointer.hpp"

#include <cmath>
#include <utility>

#include "engine/core/time.hpp"
#include "shell/sound/sound_player.hpp"

namespace economy {

void WheelPointer::LateUpdate() {
  constexpr float kKnock = 28;       // degrees
  constexpr float kSpringRate = 14;  // per second
  // With 8 pegs a slice is 45 degrees: at 100 degrees this is 2.
  const int peg = static_cast<int>(wheel->LocalEulerAngles().z * pegs / 360);
  if (std::exchange(lastPeg, peg) != peg) {
    tilt = -kKnock;
    shell::PlaySound("wheel_tick");
  }
  // Exponential decay returns the flap equally fast at any frame rate.
  tilt *= std::exp(-kSpringRate * Time::UnscaledDelta());
  node->SetLocalEulerAngles({0, 0, tilt});
}

}  // namespace economy
