#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace Zib {
using namespace engine;

// The extra effects of a cloth preset.
class AdditionalSettings : public Component {
 public:
  // A saw-tooth that travels outwards from `wavePoint`.
  bool isWave = false;
  Handle<Node> wavePoint;
  std::vector<float> distanceToWavePoint;
  float sinParameter_Time = 0;
  float sinParameter_Dist = 0;
  bool isInverse = false;
  float waveAmplitude = 0;
  // A lifted finger starts the wave, for `timeDurationWave` seconds.
  bool isClickWave = false;
  float timeDurationWave = 1;
  float timerDuration = 0;

  bool isFingerUpForce = false;
  float fingerUpForce = 0;

  bool isWorms = false;
  float wormsForce = 5;
  float wormsTime = 0.5f;

  bool isBubbles = false;
  float bubblesForce = 0;
  float bubblesTime = 0.5f;

  bool IsPiano = false;

  void CalculateDistanceForWave();
};

}  // namespace Zib
