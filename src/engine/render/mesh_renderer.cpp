/*
 * Draws a mesh once for each pairing of sub-mesh and material, after bending it by its blend shape
 * weights. The shared mesh is left alone: PosedMesh keeps a private copy and recomputes it when
 * the source mesh, its version or the weights change. Draw takes whatever PosedMesh returns, so an
 * override changes what is drawn.
 */
#include "engine/render/mesh_renderer.hpp"

#include <algorithm>

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/placement.hpp"

namespace engine {
namespace {

constexpr float kFullWeight = 100;

// Stops at the shorter list, so a shape without normals leaves them as they are.
void AddOffsets(std::vector<Vec3>& values, const std::vector<Vec3>& offsets, float share) {
  for (size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * share;
}

}  // namespace

void MeshRenderer::SetBlendShapeWeight(int shape, float weight) {
  // New places in between get weight 0. A negative shape skips the resize and makes at() throw.
  if (shape >= std::ssize(weights_)) weights_.resize(shape + 1);
  weights_.at(shape) = weight;
}

float MeshRenderer::GetBlendShapeWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(weights_) ? weights_[shape] : 0;
}

Bounds MeshRenderer::WorldBounds() const {
  return Transformed(mesh ? mesh->GetBounds() : Bounds{}, node->LocalToWorld());
}

const MaterialPtr& MeshRenderer::DefaultMaterial() const {
  static const MaterialPtr white = Material::Lit(kWhite);
  return white;
}

MeshPtr MeshRenderer::PosedMesh() {
  // Also true when no weight was ever set, so an undeformed mesh is shared and not copied.
  if (!mesh || std::ranges::all_of(weights_, [](float weight) { return weight == 0; })) return mesh;
  if (pose_->source != mesh || pose_->sourceVersion != mesh->Version()) {
    *pose_ = {mesh->Clone(), mesh, mesh->Version(), {}};
    pose_->mesh->blendShapes.clear();
  }
  // A fresh copy has an empty weight list, which differs from weights_ here and forces the pose to
  // be computed.
  if (pose_->weights != weights_) {
    pose_->weights = weights_;
    // Starts from the rest pose, or offsets would pile up from one change to the next. A weight of
    // 150 adds 1.5 times the offset.
    auto& positions = pose_->mesh->EditPositions() = mesh->Positions();
    auto& normals = pose_->mesh->EditNormals() = mesh->Normals();
    for (size_t i = 0; i < std::min(weights_.size(), mesh->blendShapes.size()); ++i) {
      AddOffsets(positions, mesh->blendShapes[i].positions, weights_[i] / kFullWeight);
      AddOffsets(normals, mesh->blendShapes[i].normals, weights_[i] / kFullWeight);
    }
  }
  return pose_->mesh;
}

void MeshRenderer::Draw(Batcher& batcher) {
  const MeshPtr posed = PosedMesh();
  if (!posed) return;
  for (int i = 0; i < std::max(posed->SubMeshCount(), MaterialCount()); ++i) {
    batcher.DrawMesh(posed, std::min(i, posed->SubMeshCount() - 1), node->LocalToWorld(), MaterialToDraw(i));
  }
}

Handle<MeshRenderer> AddMesh(Handle<Node> parent, std::string name, MeshPtr mesh, MaterialPtr material,
                             Vec3 localPosition) {
  const auto renderer = parent->AddChild(std::move(name), localPosition)->Add<MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetMaterial(std::move(material));
  return renderer;
}

}  // namespace engine
