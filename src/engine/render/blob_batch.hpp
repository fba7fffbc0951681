#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Many small blobs in one draw call: discs turned to the camera or, given a mesh, lit copies of it. The game moves,
// sizes and colours them by writing the list, as often as it likes; positions are in the node's space and sizes in its
// units. A blob of size 0 or with no alpha is not drawn.
class BlobBatch : public Renderer {
 public:
  struct Blob {
    Vec3 position{0};
    float size = 0.1f;  // across
    Color color{1, 1, 1, 1};
  };

  std::vector<Blob> blobs;
  SpritePtr sprite;  // a disc if there is none
  MeshPtr mesh;      // of size 1, drawn instead of the sprite

  void Draw(Batcher& batcher) override;

 protected:
  const MaterialPtr& DefaultMaterial() const override;

 private:
  const MeshPtr& Swarm(const Mat4& toWorld, float unit);

  MeshPtr swarm_, swarmOf_;
  uint64_t swarmVersion_ = 0;
  size_t swarmCount_ = 0;
};

}  // namespace engine
