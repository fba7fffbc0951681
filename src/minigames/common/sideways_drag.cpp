#include "minigames/common/sideways_drag.hpp"

#include <utility>

#include "engine/input/input.hpp"

namespace minigames {

using namespace engine;

float SidewaysDrag::Step(float deltaTime) {
  const std::vector<Finger>& fingers = Input::Fingers();
  // A finger that has just come down may have followed another with no frame between them.
  if (fingers.size() != 1 || fingers.front().phase == FingerPhase::Began) Release();
  if (fingers.size() != 1) return 0;

  const float x = fingers.front().position.x / kScreenWidth;
  const float before = std::exchange(oldPosX, x);
  if (before == 0) return 0;
  return Steer(before, x, rotateSpeed, maxRotateSpeed, deltaTime);
}

float SidewaysDrag::Steer(float before, float x, float rotateSpeed, float maxRotateSpeed, float deltaTime) {
  return Clamp((x - before) * rotateSpeed * kTunedFrame, -maxRotateSpeed * deltaTime, maxRotateSpeed * deltaTime);
}

}  // namespace minigames
