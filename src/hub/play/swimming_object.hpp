#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace hub {
using namespace engine;

class SwimmingObjectsController;

// Rides on one vertex of the slime, tumbling or spinning.
class SwimmingObject : public Component {
 public:
  int numberOfVertex = -1;  // none
  bool isNeedRotate = true;
  float timeChangeRotate = 3;  // seconds between changes of the tumble
  float speedRotate = 0.3f;    // degrees a frame
  Vec3 customRotate;           // unless zero, it spins instead, at y degrees a second
  bool isNeedStartRotateY = false;

  void Start() override;
  void LateUpdate() override;

 private:
  void Turn();

  Handle<SwimmingObjectsController> swimmingObjectsController;
  Vec3 randomRotate;
  float timerChangeRotate = 0;
};

}  // namespace hub
