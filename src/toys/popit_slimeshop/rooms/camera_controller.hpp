#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Camera;
}

namespace SlimeShop {

using namespace engine;

// Pans the rooms with one finger and zooms them with two, within bounds.
class CameraController : public Single<CameraController> {
 public:
  bool isControlledByPlayer = true;
  Rect dragBounds;  // where the panned content may stand
  Handle<Node> roomDragObject;
  Handle<Camera> camera;
  Vec2 cameraSizeBounds{0.5f, 1};
  float zoomSpeed = 4;  // size units a second
  float unitsPerPixel = 0.01f;

  void MoveToPoint(Vec3 point);
  Routine GoToPosition(Vec3 point);
  void Update() override;
};

}  // namespace SlimeShop
