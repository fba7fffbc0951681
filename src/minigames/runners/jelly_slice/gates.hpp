#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class MeshRenderer;
}

namespace jelly_slice {

using namespace engine;

// At the finish the jelly passes a gate, which stamps its hole's shape out of what is left of it.
class GatesController : public Single<GatesController> {
 public:
  int currentGates = 0;
  Handle<Node> composite;  // the stamped jelly, made by each gate
  Handle<Node> gatesParent;
  std::vector<MeshPtr> finishGates;  // the walls
  std::vector<MeshPtr> slicerGates;  // their holes as solids, in the same order
  std::vector<Handle<Node>> bubbles;

  void Init();
  void TestActionAlt();

 private:
  void AboutBubbles(const engine::Bounds& shape);
};

// On a gate's wall: picks the level's shape, and lines its hole up with the jelly.
class Gates : public Component {
 public:
  int gatesNum = 0;
  Handle<MeshRenderer> wall;

  void Start() override;
  void Update() override;
};

}  // namespace jelly_slice
