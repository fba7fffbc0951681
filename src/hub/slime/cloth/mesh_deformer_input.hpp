#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace Zib {
using namespace engine;

// Turns touches into presses on the cloth body.
class MeshDeformerInput : public Single<MeshDeformerInput> {
 public:
  int maxTouches = 4;
  float force = 10;
  float forceOffset = 0.1f;  // along the world's up

  void TouchInput();
  // The mouse, as finger 0.
  void HandleInput();
  void ApplyForceToPoint(Vec2 screenPoint, int finger);

  void Start() override;
  // The deformer clears its marks in its update and reads them in its late one: the presses go between the two.
  void LateUpdate() override { TouchInput(); }
};

}  // namespace Zib
