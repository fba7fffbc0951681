/*
 * Pans the room by moving its node, not the camera, and zooms by changing the camera's
 * orthographic size. Both results are clamped every frame, moved or not. MoveToPoint takes panning
 * away for two seconds through a named routine, so a newer request stops the older one before it
 * can hand control back early.
 */
#include "toys/popit_slimeshop/rooms/camera_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_input.hpp"

namespace SlimeShop {

void CameraController::MoveToPoint(Vec3 point) {
  StopRoutine("GoToPosition");
  StartRoutine(GoToPosition(point), "GoToPosition");
}

// The camera stays where it is: the player only gets the controls back, a moment later.
Routine CameraController::GoToPosition(Vec3) {
  isControlledByPlayer = false;
  co_await Seconds(2);
  isControlledByPlayer = true;
}

void CameraController::Update() {
  const auto& fingers = Input::Fingers();
  if (isControlledByPlayer && fingers.size() == 1 && fingers[0].phase == FingerPhase::Moved &&
      !UIInput::HasTaken(fingers[0].id)) {
    // Scaling by the camera's size keeps the drag in step with the zoom: 10 pixels at size 5 move
    // the room 10 * 0.01 * 5 = 0.5 units, and at size 2.5 half that.
    const Vec2 pan = fingers[0].Delta() * unitsPerPixel * camera->orthographicSize;
    roomDragObject->SetLocalPosition(roomDragObject->LocalPosition() + Vec3(pan, 0));
  }
  const Vec3 at = roomDragObject->LocalPosition();
  roomDragObject->SetLocalPosition(
      {Clamp(at.x, dragBounds.Min().x, dragBounds.Max().x), Clamp(at.y, dragBounds.Min().y, dragBounds.Max().y), at.z});

  if (fingers.size() == 2 && fingers[0].phase == FingerPhase::Moved && fingers[1].phase == FingerPhase::Moved) {
    const float now = Distance(fingers[0].position, fingers[1].position);
    const float before = Distance(fingers[0].previous, fingers[1].previous);
    // Only the sign of the spread is used; the amount comes from zoomSpeed and the frame time.
    const float spread = now - before;
    Log::Info("{}", spread);
    // Spreading the fingers shows more of the room.
    camera->orthographicSize += (spread >= 0 ? 1 : -1) * zoomSpeed * Time::Delta();
  }
  camera->orthographicSize = Clamp(camera->orthographicSize, cameraSizeBounds.x, cameraSizeBounds.y);
}

}  // namespace SlimeShop
