#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Interactions {

// Melts a loose piece each time it is shown, and then gives it back to the pool.
class SlowDissolve : public Component {
 public:
  Handle<MeshRenderer> meshRenderer;
  Handle<SimpleMeshView> view;

  // Links it to the components of its own node.
  void Reset();
  // In seconds, in either order and of either sign.
  void SetMinMaxDissolveTime(float min, float max);
  void ForceDissolveImmediate();

  void OnCreate() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Dissolve_Cor();

  float minDissolveTime = 7, maxDissolveTime = 7;
  Color colorFromLerp, colorToLerp = kWhite.WithAlpha(0);
};

}  // namespace RuzEroded::Interactions
