#pragma once

#include <vector>

#include "engine/render/resources.hpp"
#include "engine/scene/node.hpp"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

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
  // The stamp: the hole against a box the size of what is left of the jelly.
  void TestActionAlt();
  // The stamp against the jelly itself, as the knives have left it.
  void TestAction();
  // Fits a collider of its mesh to the stamped jelly, for bubbles that test themselves against it.
  Handle<Collider> CompositeCollider();

 private:
  const MeshPtr* Cutter() const;
  // Shows the stamped jelly in place of the piece, and keeps only the bubbles that fit in it.
  void Place(const MeshPtr& mesh, std::vector<MaterialPtr> materials);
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

// On a bubble: it goes as soon as it sticks out of `big`, the collider of what holds it.
class CheckCollider : public Component {
 public:
  Handle<Collider> big, small;

  void Update() override;
};

}  // namespace jelly_slice
