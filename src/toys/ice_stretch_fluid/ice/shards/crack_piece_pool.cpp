/*
 * Lends out the views of loose ice pieces and takes them back switched off, so that they are used
 * again and not built anew. The first pool to be created becomes the shared instance and makes an
 * inactive template in the current look, from which the views are then cloned.
 */
#include "toys/ice_stretch_fluid/ice/shards/crack_piece_pool.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/crack_gameplay_settings.hpp"
#include "toys/ice_stretch_fluid/ice/looks/ice_material.hpp"
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"
#include "toys/ice_stretch_fluid/ice/plate/split_mesh_controller.hpp"
#include "toys/ice_stretch_fluid/ice/shards/ruz_erode_dwimming.hpp"
#include "toys/ice_stretch_fluid/ice/shards/slow_dissolve.hpp"

namespace RuzEroded::CracksGeneration {
namespace {

void Wake(Handle<SimpleMeshView> view) {
  view->SetMesh(nullptr);
  // Without this a used view would go on following the vertex of its last piece.
  view->ruzErodeDwimming->numberOfVertex = -1;
  view->node->SetLocalPosition({});
  view->node->SetRotation({});
  // This comes last, since showing the view starts its melting.
  view->node->SetActive(true);
}

}  // namespace

void CrackPiecePool::OnCreate() {
  if (Instance) return Destroy();
  Instance = this;
  PrepareTemplate();
  // Where dissolving is allowed, each view's SlowDissolve answers the restart itself. The flag is
  // read from the look, so PrepareTemplate has to run first.
  if (!isDissolveAllowed) SplitMeshController::OnRestartCommandRecive.Add(this, &CrackPiecePool::ReturnAllToPool);
  *objectPool = ObjectPool<Handle<SimpleMeshView>>({
      .create = [this] { return CreateView(); },
      .onTake = Wake,
      .onRelease = [](Handle<SimpleMeshView> view) { view->node->SetActive(false); },
      .onDiscard = [](Handle<SimpleMeshView> view) { view->node->Destroy(); },
      .defaultCapacity = 30,
      .maxIdle = static_cast<size_t>(maxSize),
  });
}

void CrackPiecePool::PrepareTemplate() {
  Assemble([this] {
    protoform = Instantiate(protoform, node);
    protoform->node->SetActive(false);
  });
  const IceSettings* look = crackGameplaySettings->TryGetCurrentSettings();
  if (!look) return;
  protoform->GetMeshRenderer()->SetMaterials({CopyAsAuthored(*look->material)});
  minDissolveTime = look->minTimeDissolve;
  maxDissolveTime = look->maxTimeDissolve;
  isDissolveAllowed = !look->disallowDissolve;
}

Handle<SimpleMeshView> CrackPiecePool::CreateView() const {
  const Handle<SimpleMeshView> view = Instantiate(protoform, node);
  const Handle<SlowDissolve> dissolve = view->node->Get<SlowDissolve>();
  if (dissolve && isDissolveAllowed) dissolve->SetMinMaxDissolveTime(minDissolveTime, maxDissolveTime);
  // Left in place, it would start to melt the piece each time the view is shown.
  if (dissolve && !isDissolveAllowed) dissolve->DestroyImmediate();
  return view;
}

void CrackPiecePool::ReturnAllToPool() {
  for (const auto& view : node->GetAllInChildren<SimpleMeshView>()) ReleaseView(view);
}

}  // namespace RuzEroded::CracksGeneration
