/*
 * Rebuilds the cloth body from a shape and leaves it disabled, then enables it again in a routine
 * of its own.
 */
#include "hub/slime/cloth/grid.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh.hpp"
#include "hub/slime/cloth/mesh_deformer.hpp"

namespace Zib {

void Grid::OnCreate() {
  smr = node->Get<ClothRenderer>();
  cloth = node->Get<Cloth>();
  meshDeformer = node->Get<MeshDeformer>();
}

void Grid::Generate(const MeshSettings& meshSettings) {
  node->SetPosition(meshSettings.tr_position);
  node->SetRotation(meshSettings.tr_rotation);
  node->SetLocalScale(meshSettings.tr_scale);
  smr->mesh = meshSettings.mesh->Clone();
  smr->mesh->RecalculateNormals();
  meshDeformer->isVertexBorder = meshSettings.isVertexBorder;
  // Comes after the transform, the mesh and the border flags, since Init derives its rest
  // positions and the size of its lists from them.
  meshDeformer->Init();
  cloth->coefficients = meshSettings.csc;
  // Disabling drops the draped copy, so the cloth starts again from the new mesh.
  cloth->SetEnabled(false);
  meshDeformer->SetEnabled(false);
  AddBoxCollider(meshSettings.boxColliderCenter, meshSettings.boxColliderSize);
}

void Grid::AddBoxCollider(Vec3 center, Vec3 size) {
  const Handle<BoxCollider> box = node->GetOrAdd<BoxCollider>();
  box->center = center;
  box->size = size;
}

Routine Grid::ClothActivate_Cor() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  meshDeformer->SetEnabled(true);
  cloth->SetEnabled(true);
}

}  // namespace Zib
