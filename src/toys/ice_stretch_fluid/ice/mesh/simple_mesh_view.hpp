#pragma once

#include "engine/scene/component.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Views {

// Shows a polygon mesh.
class SimpleMeshView : public Component {
 public:
  Handle<MeshRenderer> meshRenderer;
  Handle<RuzErodeDwimming> ruzErodeDwimming;  // of a loose piece

  Handle<MeshRenderer> GetMeshRenderer() const { return meshRenderer; }

  // Links it to the components of its own node.
  virtual void Reset();
  // With none it shows nothing.
  virtual void SetMesh(const PolygonMesh* mesh);
};

// Rays hit it exactly where its mesh is.
class SimpleMeshViewWithCollider : public SimpleMeshView {
 public:
  Handle<MeshCollider> meshCollider;

  void Reset() override;
  void SetMesh(const PolygonMesh* mesh) override;
};

}  // namespace RuzEroded::Views
