/*
 * Poses a mesh on the CPU from where its bones are now. Bind records how to get from mesh space
 * into the space of each bone, and PosedMesh joins that with the bones' current transforms. The
 * result is written over one kept clone, computed from the rest mesh each time, so errors do not
 * pile up from frame to frame.
 */
#include "engine/render/skinned_mesh_renderer.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/render/mesh.hpp"

namespace engine {

void SkinnedMeshRenderer::Bind(std::vector<Handle<Node>> bones, std::vector<BoneWeights> weights) {
  // All four slots are checked, even those of zero weight, so an unused slot must still name a
  // listed bone; 0 will do.
  const auto isSound = [&](const BoneWeights& entry) { return std::ranges::max(entry.bones) < bones.size(); };
  if (!mesh || weights.size() != mesh->Positions().size() || !std::ranges::all_of(weights, isSound)) {
    throw std::invalid_argument("The bone weights of " + node->Path() + " do not fit its mesh and bones");
  }
  meshToBone_.clear();
  for (const Handle<Node>& bone : bones) meshToBone_.push_back(bone->WorldToLocal() * node->LocalToWorld());
  bones_ = std::move(bones);
  weights_ = std::make_shared<const std::vector<BoneWeights>>(std::move(weights));
  skinned_->reset();
}

MeshPtr SkinnedMeshRenderer::PosedMesh() {
  const MeshPtr rest = MeshRenderer::PosedMesh();
  if (!rest || !weights_ || weights_->size() != rest->Positions().size()) return rest;
  MeshPtr& skinned = *skinned_;
  if (!skinned) skinned = rest->Clone();

  const Mat4 toMesh = node->WorldToLocal();
  std::vector<glm::mat4x3> moves;
  moves.reserve(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    // While neither node nor bone has moved since Bind, the product is the identity. A bone whose
    // handle tests false gets the identity too, which leaves its share of a vertex at rest.
    moves.emplace_back(bones_[i] ? toMesh * bones_[i]->LocalToWorld() * meshToBone_[i] : Mat4());
  }

  std::vector<Vec3>& positions = skinned->EditPositions();
  std::vector<Vec3>& normals = skinned->EditNormals();
  for (size_t vertex = 0; vertex < positions.size(); ++vertex) {
    const BoneWeights& entry = (*weights_)[vertex];
    glm::mat4x3 move = moves[entry.bones[0]] * entry.weights[0];
    // Ends at the first zero weight: {0.5, 0, 0.5, 0} would lose its third bone.
    for (size_t i = 1; i < entry.bones.size() && entry.weights[i] > 0; ++i) {
      move += moves[entry.bones[i]] * entry.weights[i];
    }
    positions[vertex] = move * Vec4(rest->Positions()[vertex], 1);
    if (vertex < normals.size()) normals[vertex] = Normalized(move * Vec4(rest->Normals()[vertex], 0));
  }
  return skinned;
}

}  // namespace engine
