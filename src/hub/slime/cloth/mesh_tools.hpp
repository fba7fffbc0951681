#pragma once

#include "engine/scene/component.hpp"

// Aids for whoever works on a slime's mesh.
namespace Zib {
using namespace engine;

// Takes a debug camera that was left in a scene away, and itself with it.
class MeshDeformerDebug : public Component {
 public:
  Handle<Node> debugCamera;

  void OnCreate() override;
};

// Cuts the mesh on its node down to a box in the world.
class TestMeshCutoff : public Component {
 public:
  float minX = 100, maxX = 400;
  float minY = 0, maxY = 400;
  float minZ = 100, maxZ = 400;
  float buffer = 0;  // widens the box on every side

  void CutMeshTest();
};

}  // namespace Zib
