/*
 * Sets a loose piece on its slime vertex late in each frame, unless it has none.
 */
#include "toys/ice_stretch_fluid/ice/shards/ruz_erode_dwimming.hpp"

#include "engine/scene/node.hpp"
#include "hub/play/swimming_objects_controller.hpp"

namespace RuzEroded::Interactions {

void RuzErodeDwimming::Start() {
  rotation = Euler(90, 0, 0);
  swimmingObjectsController = hub::SwimmingObjectsController::Instance;
}

void RuzErodeDwimming::LateUpdate() {
  if (numberOfVertex == -1) return;
  const Vec3 place = rotation * (swimmingObjectsController->clothVertices.at(numberOfVertex) + offset);
  // The vertex's own height is dropped: where the noise is 0.5, the piece lies at -2.
  node->SetLocalPosition({place.x, -kMostSinking * PerlinNoise(place.x, place.z), place.z});
}

}  // namespace RuzEroded::Interactions
