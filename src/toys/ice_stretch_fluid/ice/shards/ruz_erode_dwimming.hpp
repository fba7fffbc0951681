#pragma once

#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace hub {
class SwimmingObjectsController;
}

namespace RuzEroded::Interactions {

// Carries a loose piece with one vertex of the slime. It sinks by a field of noise, so it bobs as it drifts.
class RuzErodeDwimming : public Component {
 public:
  static constexpr float kMostSinking = 4;

  int numberOfVertex = -1;  // -1: it stays where it is
  Vec3 offset;              // in the slime's own space

  void Start() override;
  void LateUpdate() override;

 private:
  Quat rotation;  // from the slime's space to the world's
  Handle<hub::SwimmingObjectsController> swimmingObjectsController;
};

}  // namespace RuzEroded::Interactions
