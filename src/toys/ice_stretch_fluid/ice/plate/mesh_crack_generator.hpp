#pragma once

#include "engine/core/transient.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_model.hpp"

namespace RuzEroded::CracksGeneration {

// Cracks its plate under the pointer for as long as that is held.
class MeshCrackGenerator : public Component {
 public:
  Handle<MeshCollider> meshCollider;
  SettingsPtr settings;
  float delay = 0.1f;  // between two cracks

  // The collider must hold the whole plate.
  void Initialize(Handle<MeshCrackVisualizer> meshCrackVisualizer, Handle<Camera> camera);
  void CreateData();
  CrackModel& Model() { return model->value(); }

  // One press, with a strength near 1.
  void GetCrackAction(float percentage);
  // Fractions of the plate along the world's x and z.
  Vec2 GetRelativePositionOnMesh(Vec3 initialPosition) const;
  // The pixel of texture space, counted from the far edge.
  Vec2i GetPressPosition(Vec2 relativePos) const;

  void Update() override;

 private:
  Handle<MeshCrackVisualizer> crackVisualizer;
  Handle<Camera> raycastCamera;
  Transient<std::optional<CrackModel>> model;
  Bounds bounds;  // in the world
  bool isInitialized = false;
  double lastTimeClicked = 0;
  float percentageDelta = 0.1f;
};

}  // namespace RuzEroded::CracksGeneration
