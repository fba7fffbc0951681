#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.hpp"

namespace engine {

// Which bones carry one vertex. The weights add up to 1; those in use come first.
struct BoneWeights {
  std::array<uint8_t, 4> bones{};
  std::array<float, 4> weights{1};

  static BoneWeights One(int bone) { return {{static_cast<uint8_t>(bone)}}; }
  static BoneWeights Between(int from, int to, float t) {
    return {{static_cast<uint8_t>(from), static_cast<uint8_t>(to)}, {1 - t, t}};
  }
};

// A mesh whose vertices follow bone nodes. It is posed only in frames that are drawn.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // Ties `mesh`, as it is, to the bones where they are now. Throws unless there is an entry for each vertex, and each
  // names bones of the list.
  void Bind(std::vector<Handle<Node>> bones, std::vector<BoneWeights> weights);

  MeshPtr PosedMesh() override;

 private:
  std::vector<Handle<Node>> bones_;
  std::vector<Mat4> meshToBone_;
  std::shared_ptr<const std::vector<BoneWeights>> weights_;
  Transient<MeshPtr> skinned_;
};

}  // namespace engine
