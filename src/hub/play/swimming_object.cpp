/*
 * Moves the item to its vertex after the frame's updates, from the list the controller last
 * published.
 */
#include "hub/play/swimming_object.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "hub/play/swimming_objects_controller.hpp"

namespace hub {

void SwimmingObject::Start() {
  swimmingObjectsController = SwimmingObjectsController::Instance;
  // Spreads the default 3 seconds over 2.6 to 3.4, so that items don't all change their tumble
  // together.
  timeChangeRotate += Random::Range(-0.4f, 0.4f);
  if (isNeedStartRotateY) node->SetRotation(AngleAxis(Random::Range(0.0f, 360.0f), kUp) * node->Rotation());
}

void SwimmingObject::LateUpdate() {
  if (isNeedRotate) Turn();
  // The number must lie within the published list, or `at` throws.
  if (numberOfVertex != -1) node->SetLocalPosition(swimmingObjectsController->clothVertices.at(numberOfVertex));
}

void SwimmingObject::Turn() {
  if (SqrLength(customRotate) >= 1e-10f) return node->Rotate({0, customRotate.y * Time::Delta(), 0});
  node->SetEulerAngles(node->EulerAngles() + randomRotate);
  // The timer starts at 0, so the first frame already picks a tumble.
  timerChangeRotate -= Time::Delta();
  if (timerChangeRotate > 0) return;
  timerChangeRotate = timeChangeRotate;
  randomRotate = Random::OnUnitSphere() * speedRotate;
}

}  // namespace hub
