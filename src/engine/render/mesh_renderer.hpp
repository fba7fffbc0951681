#pragma once

#include "engine/core/math.hpp"
#include "engine/core/transient.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Draws a mesh at its node: white and lit unless it has materials. Sub-meshes beyond the last material use the last
// one; materials beyond the last sub-mesh draw that one again.
class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;

  // 0..100, and beyond to exaggerate. The shared mesh stays as it is.
  void SetBlendShapeWeight(int shape, float weight);
  float GetBlendShapeWeight(int shape) const;
  Bounds WorldBounds() const;  // of the rest pose

  void Draw(Batcher& batcher) override;
  // The mesh as it is to be drawn now, in the node's space: with its blend shapes, or as another way of deforming it
  // that a renderer overrides this with has it.
  virtual MeshPtr PosedMesh();

 protected:
  const MaterialPtr& DefaultMaterial() const override;

 private:
  struct Pose {
    MeshPtr mesh, source;
    uint64_t sourceVersion = 0;
    std::vector<float> weights;
  };

  std::vector<float> weights_;
  Transient<Pose> pose_;
};

// A new child of `parent` that shows a mesh.
Handle<MeshRenderer> AddMesh(Handle<Node> parent, std::string name, MeshPtr mesh, MaterialPtr material = {},
                             Vec3 localPosition = {});

}  // namespace engine
