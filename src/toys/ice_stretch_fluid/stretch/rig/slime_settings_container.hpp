#pragma once

#include "engine/tween/curve.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/singleton.hpp"

namespace VudurizavOzivuz::Containers {

// How fast the character springs back.
class SlimeSettingsContainer : public Singleton<SlimeSettingsContainer> {
 public:
  static constexpr const char* kName = "SlimeSettingsContainer";
  static inline bool IsZeroMoveSpeed = false;

  float speedMove = 2;
  float speedRotate = 2;
  Curve rotationChangeCurve;  // by the head's distance from its place; at 0 it must be above 0
  bool useZeroMovingSpeedForResetTarget = false;

  void SetNewSettings(float stretchPower) {
    speedMove = speedRotate = stretchPower;
    IsZeroMoveSpeed = stretchPower == 0;
  }

  static float SpeedMove() { return Instance()->speedMove; }
  static float SpeedRotate() { return Instance()->speedRotate; }
  static const Curve& RotationChangeCurve() { return Instance()->rotationChangeCurve; }
  static bool UseZeroMovingSpeedForResetTarget() { return Instance()->useZeroMovingSpeedForResetTarget; }
};

}  // namespace VudurizavOzivuz::Containers
