/*
 * Passes polygon meshes to the engine's renderer, and in the derived view to the collider too;
 * Reset has to link the components before SetMesh uses them.
 */
#include "toys/ice_stretch_fluid/ice/mesh/simple_mesh_view.hpp"

#include "engine/mesh/polygon_mesh.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace RuzEroded::Views {

void SimpleMeshView::Reset() { meshRenderer = node->Get<MeshRenderer>(); }

void SimpleMeshView::SetMesh(const PolygonMesh* mesh) {
  meshRenderer->mesh = mesh ? std::make_shared<Mesh>() : nullptr;
  if (mesh) mesh->WriteTo(*meshRenderer->mesh);
}

void SimpleMeshViewWithCollider::Reset() {
  SimpleMeshView::Reset();
  meshCollider = node->Get<MeshCollider>();
}

void SimpleMeshViewWithCollider::SetMesh(const PolygonMesh* mesh) {
  SimpleMeshView::SetMesh(mesh);
  // Comes after the base call, because it hands on the mesh just made there, or null.
  meshCollider->SetMesh(meshRenderer->mesh);
}

}  // namespace RuzEroded::Views
