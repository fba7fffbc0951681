#pragma once

#include "engine/core/math.hpp"
#include "engine/core/transient.hpp"
#include "engine/physics/force_mode.hpp"
#include "engine/scene/component.hpp"

namespace engine {

// Moves its node, with the solid colliders on and below it as its shape; it needs none to fall. It never sleeps and
// does not tunnel. Any field may be changed at any time, inside a contact notice too. To place it, place its node.
class Rigidbody : public Component {
 public:
  bool isKinematic = false;  // moved only by its node; each step zeroes its velocities and drops its forces
  bool useGravity = true;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 400;
  glm::bvec3 freezePosition{false};  // by world axis
  glm::bvec3 freezeRotation{false};

  Vec3 velocity;
  Vec3 angularVelocity;  // degrees a second about the world's axes

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque);  // for one step
  // In the node's own axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(Vec3 torque);
  // Away from `center`, fading to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class Body3D;

  Transient<Vec3> force_, torque_;
};

}  // namespace engine
