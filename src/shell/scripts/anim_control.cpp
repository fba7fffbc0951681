/*
 * Turns digit keys into clips, and plays a take on two animators at once.
 */
#include "shell/scripts/anim_control.hpp"

#include "engine/input/input.hpp"

namespace shell {

void anim_control::PlayTake() {
  PlayIdle_03();
  if (upperLayer) upperLayer->Play("take_01");
}

void anim_control::Update() {
  constexpr int kStateKeys = 5;
  for (int digit = 1; digit <= 9; ++digit) {
    if (!Input::KeyPressed(static_cast<Key>(static_cast<int>(Key::Digit0) + digit))) continue;
    // Keys count from 1 and states from 0: key 3 sets anim to 2, which is happy_01 by default.
    if (digit <= kStateKeys) anim = digit - 1;
    animator->Play(digit <= kStateKeys ? animStates.at(anim) : "Happy_0" + std::to_string(digit - kStateKeys));
  }
}

}  // namespace shell
