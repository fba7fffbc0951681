#pragma once

#include <vector>

#include "engine/render/mesh_renderer.hpp"

namespace Zib {
using namespace engine;

struct ClothCoefficient {
  float maxDistance = 0;              // how far from its place in the mesh a vertex may trail; 0 pins it
  float collisionSphereDistance = 0;  // how far behind that place it may sink
};

// A loose skin over the mesh of its node's ClothRenderer: it lags behind the mesh, and evens out its creases.
class Cloth : public Component {
 public:
  std::vector<ClothCoefficient> coefficients;  // one a vertex
  MeshPtr draped;                              // what is drawn, while this is enabled

  void OnDisable() override { draped = nullptr; }
  void LateUpdate() override;

 private:
  std::vector<Vec3> velocities, pulls;
};

class ClothRenderer : public MeshRenderer {
 protected:
  MeshPtr PosedMesh() override;
};

}  // namespace Zib
