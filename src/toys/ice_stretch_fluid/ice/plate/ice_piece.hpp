#pragma once

#include "engine/core/event.hpp"
#include "engine/core/transient.hpp"
#include "engine/render/resources.hpp"
#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/hyper_space.hpp"

namespace RuzEroded::CracksGeneration::Models {

// One plate: cuts what its crack model breaks out of its grid, and sets the pieces afloat on the slime.
class IcePiece : public Component {
 public:
  Handle<SimpleMeshViewWithCollider> meshView;
  Handle<MeshCrackGenerator> meshCrackGenerator;
  Handle<MeshCrackVisualizer> meshCrackVisualizer;
  // With the box, in plate space, that has just been broken out.
  Event<Bounds> onBroken;

  void SetupPiece(std::unique_ptr<HyperSpace> hyperSpace, Handle<Camera> raycastCamera);
  bool HasIceAt(Vec2 platePoint) const { return *currentData && (*currentData)->HasIceAt(platePoint); }

  void CutOffPieces(const std::vector<PolygonMesh>& meshes, const std::vector<Bounds>& boxes, Bounds coreBox);
  void DetochAllInRange(Bounds box);
  void OnCrackDrawn();

  static void SetCachedFacet(const PolygonMesh& mesh, const Bounds& box, MaterialPtr mat, Handle<SimpleMeshView> item);
  // The slime's vertex nearest to a point of its own space; -1 without a slime.
  static int GetClosestVertexId(Vec3 position);

 private:
  void CutOut(const Bounds& box);
  Routine ReCreateBounds();

  Transient<std::unique_ptr<HyperSpace>> currentData;
  // The pieces of the last core, and their boxes, until they have views.
  std::vector<PolygonMesh> cachedFacet;
  std::vector<Bounds> bounds;
};

}  // namespace RuzEroded::CracksGeneration::Models
