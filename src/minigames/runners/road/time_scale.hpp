#pragma once

#include "engine/scene/component.hpp"

namespace runners {

using namespace engine;

// Slow motion that wears off: the game's time scale runs from one value to another. It leaves alone a time that
// something else has stopped, such as an open shop or a gift, and gives back normal time when its scene goes. Each
// road has its own, which publishes itself.
class TimeScaleTween : public Component {
 public:
  float curTimeScale = 1;
  float valueFrom = 1, valueTo = 1;
  float speed = 1;  // a second, of scaled time
  bool isActive = false;
  bool isUp = true;

  void PlayTween(float from, float to, float tweenSpeed);
  void Stop();

  void Update() override;
  void OnDisable() override;
};

}  // namespace runners
