#pragma once

#include "engine/render/mesh_renderer.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Views {

// Draws its mesh dressed as ice. A changed slab must come as a new mesh.
class IceRenderer : public MeshRenderer {
 public:
  bool isLoose = false;  // a piece, not a plate

 protected:
  MeshPtr PosedMesh() override;

 private:
  Transient<MeshPtr> source, dressed;
};

}  // namespace RuzEroded::Views
