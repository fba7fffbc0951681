#pragma once

#include "engine/physics2d/rigidbody2d.hpp"

namespace engine {

// Pins the body on its node to another body, or to the world, at the place where `anchor` is when the simulation first
// sees it; placing or scaling the node by hand moves the pin along. Angles count from the first pose, and
// **clockwise is positive**. Any field may be changed at any time.
class HingeJoint2D : public Component {
 public:
  Vec2 anchor;                        // in the node's space
  Handle<Rigidbody2D> connectedBody;  // the two do not collide

  bool useMotor = false;
  float motorSpeed = 0;  // degrees a second
  float maxMotorTorque = 10000;

  bool useLimits = false;
  float minAngle = 0;
  float maxAngle = 0;

  float JointAngle() const;  // degrees
  float JointSpeed() const;  // degrees a second; exactly 0 at rest against a limit

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class World2D;

  Transient<struct Hinge2D*> hinge_;
};

}  // namespace engine
