#pragma once

#include <vector>

#include "economy/fwd.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class TweenAlpha;
}

namespace economy {

class BSM_Lamp : public Component {
 public:
  Handle<TweenAlpha> alphaTween;  // one blink

  void StartAnimation(float animationDuration);
  void StopAnimation();
};

// The ring of lamps. It runs one pattern at a time: a chase, a flicker while reels spin, or a flash as one stops.
class BSM_LampsController : public Single<BSM_LampsController> {
 public:
  // All in seconds.
  float animationSpeed = 0.5f;       // the chase's step and blink
  float spinAnimationSpeed = 0.15f;  // the flicker's blink
  float winBlinkSpeed = 0.25f;       // the flicker's step, and the flash's step and blink
  int winBlinkCount = 5;
  std::vector<Handle<BSM_Lamp>> lamps;

  void StartSpinAnimation() { Run(SpinAnimation()); }
  void StartWinAnimation() { Run(WinAnimation()); }
  void ResetAnimation();
  void BlinkAll();
  void BlinkByIndex(int index) { lamps.at(index)->StartAnimation(currentLampAnimationTime); }
  void ResetByIndex(int index) { lamps.at(index)->StopAnimation(); }

  void OnEnable() override { Run(NormalAnimation()); }

 private:
  void Run(Routine pattern);
  Routine NormalAnimation();
  Routine SpinAnimation();
  Routine WinAnimation();
  int Count() const { return static_cast<int>(lamps.size()); }

  float currentLampAnimationTime = 0;
  int currentLampIndex = 0;
  int currentWinBlickCount = 0;
};

}  // namespace economy
