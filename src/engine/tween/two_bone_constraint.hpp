#pragma once

#include "engine/scene/node.hpp"

namespace engine {

// Bends a chain of three joints, each a child of the one before, so that its tip reaches towards a target with its
// middle on the side of a hint. The bones keep their lengths. Solved in every frame after Update, before LateUpdate.
class TwoBoneConstraint : public Component {
 public:
  Handle<Node> root, mid, tip;
  Handle<Node> target, hint;

  void Solve();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Each solve starts from the pose at creation, so that no twist builds up.
  Quat rootRest_, midRest_;
};

}  // namespace engine
