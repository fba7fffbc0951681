/*
 * Joins the plate's crack model to its grid of ice: what the model reports as broken is cut from
 * the grid, and the loose pieces are given pooled views that float on the slime. A new core
 * arrives with finished piece meshes, which are stored, cut out and dressed one frame later. A
 * press beside a core instead lifts the ice inside a box and makes one piece of it at once. Both
 * ways end in CutOut, which refreshes the plate's mesh before it tells the listeners.
 */
#include "toys/ice_stretch_fluid/ice/plate/ice_piece.hpp"

#include <algorithm>

#include "engine/render/mesh_renderer.hpp"
#include "hub/play/swimming_objects_controller.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_generator.hpp"
#include "toys/ice_stretch_fluid/ice/plate/mesh_crack_visualizer.hpp"
#include "toys/ice_stretch_fluid/ice/shards/crack_piece_pool.hpp"
#include "toys/ice_stretch_fluid/ice/shards/ruz_erode_dwimming.hpp"

namespace RuzEroded::CracksGeneration::Models {

void IcePiece::SetupPiece(std::unique_ptr<HyperSpace> hyperSpace, Handle<Camera> raycastCamera) {
  *currentData = std::move(hyperSpace);
  meshView->SetMesh((*currentData)->GetFacet());
  meshCrackVisualizer->Initialize(meshCrackGenerator);
  // This call creates the crack model and asks the visualizer for its texture size, so it must
  // follow the visualizer's setup and precede the two subscriptions.
  meshCrackGenerator->Initialize(meshCrackVisualizer, raycastCamera);
  meshCrackGenerator->Model().OnNewCoreCreated.Add(this, &IcePiece::CutOffPieces);
  meshCrackGenerator->Model().DetochAllInRange.Add(this, &IcePiece::DetochAllInRange);
}

void IcePiece::CutOffPieces(const std::vector<PolygonMesh>& meshes, const std::vector<Bounds>& boxes, Bounds coreBox) {
  // Stored before the cut, because CutOut starts the routine that takes them.
  cachedFacet = meshes;
  bounds = boxes;
  CutOut(coreBox);
}

void IcePiece::DetochAllInRange(Bounds box) {
  constexpr float kClearance = 1.2f;  // the hole is a little larger than the piece
  HyperSpace::List taken;
  (*currentData)->GetAll(box, taken);
  if (taken.empty()) return;
  // The piece is built from the grid before the cut below changes it.
  SetCachedFacet(HyperSpace::GetMeshFromArea(taken), box, CopyAsAuthored(*meshCrackVisualizer->currentMaterial),
                 CrackPiecePool::Instance->GetView());
  // A box with a side of 0.15 leaves a hole of 0.18.
  CutOut(BoxAround(box.Center(), box.Size() * kClearance));
}

void IcePiece::CutOut(const Bounds& box) {
  HyperSpace::List onEdge;
  (*currentData)->CutOut(box, onEdge);
  // The borders must be settled before OnCrackDrawn takes the mesh from the grid.
  HyperSpace::AdjustBorders(onEdge);
  OnCrackDrawn();
  onBroken(box);
}

void IcePiece::OnCrackDrawn() {
  meshView->SetMesh((*currentData)->GetFacet());
  StartRoutine(ReCreateBounds());
}

Routine IcePiece::ReCreateBounds() {
  // Moved into the routine's own locals, so that another core can fill the fields while this one
  // waits for its frame.
  const std::vector<PolygonMesh> meshes = std::exchange(cachedFacet, {});
  const std::vector<Bounds> boxes = std::exchange(bounds, {});
  std::vector<Handle<SimpleMeshView>> views(meshes.size());
  for (auto& view : views) view = CrackPiecePool::Instance->GetView();
  co_await NextFrame();

  // The pieces of one core share this one copy of the material.
  const MaterialPtr mat = CopyAsAuthored(*meshCrackVisualizer->currentMaterial);
  for (size_t i = 0; i < views.size(); ++i) {
    // A restart may have sent it back meanwhile.
    if (views[i] && views[i]->node->IsActiveSelf()) SetCachedFacet(meshes[i], boxes[i], mat, views[i]);
  }
}

void IcePiece::SetCachedFacet(const PolygonMesh& mesh, const Bounds& box, MaterialPtr mat,
                              Handle<SimpleMeshView> item) {
  constexpr float kOffsetScale = -4;
  // The centre goes from plate space, -1 to 1, to the slime's own space, where the nearest vertex
  // is looked up.
  const Vec2 onSlime =
      MathExtensions::Rebase<Vec2>(box.Center(), Vec2(-1), Vec2(1), -kPlateSize / 2.f, kPlateSize / 2.f);
  item->SetMesh(&mesh);
  item->GetMeshRenderer()->SetMaterials({std::move(mat)});
  item->ruzErodeDwimming->offset = kOffsetScale * box.Center();
  item->ruzErodeDwimming->numberOfVertex = GetClosestVertexId({onSlime, 0});
}

int IcePiece::GetClosestVertexId(Vec3 position) {
  const auto swimmers = hub::SwimmingObjectsController::Instance;
  if (!swimmers || swimmers->clothVertices.empty()) return -1;
  const std::vector<Vec3>& vertices = swimmers->clothVertices;
  // Squared distances are enough to find the least, and the first vertex wins a tie.
  return std::ranges::min_element(vertices, {}, [&](Vec3 vertex) { return SqrLength(vertex - position); }) -
         vertices.begin();
}

}  // namespace RuzEroded::CracksGeneration::Models
