#pragma once

#include "engine/physics3d/rigidbody.hpp"

namespace engine {

// Draws the body on its node towards a point of another body, which does not feel it. Stable at any stiffness.
class SpringJoint : public Component {
 public:
  Handle<Rigidbody> connectedBody;  // slack while absent
  Vec3 connectedAnchor;             // in that body's space
  float spring = 10;
  float damper = 0.2f;

  void FixedUpdate() override;
};

}  // namespace engine
