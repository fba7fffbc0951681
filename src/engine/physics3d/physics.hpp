// 3D physics: the one header that a game needs.
#pragma once

#include <vector>

#include "engine/physics/collision_layers.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/physics3d/spring_joint.hpp"

namespace engine {

struct Collision {
  Handle<Collider> collider;  // the other one
  Handle<Rigidbody> body;     // the other's; absent if it has none
  Vec3 point;
  Vec3 normal;            // points from the other collider towards the listener's
  Vec3 relativeVelocity;  // the other's less the listener's, before the impact
};

// Inherited by a component to hear of the colliders on its node, and of all those of the body on its node.
// Notices go to both sides, after the step, to enabled components only; a handler may change or destroy anything.
// Switching a collider off ends its contacts. Nothing is told of a collider that no longer exists.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  virtual void OnCollisionEnter(const Collision&) {}  // one of the two is on a dynamic body
  virtual void OnCollisionExit(Handle<Collider> /*other*/) {}
  virtual void OnTriggerEnter(Handle<Collider> /*other*/) {}
  virtual void OnTriggerExit(Handle<Collider> /*other*/) {}
};

// They outlast scenes. The step is Time::FixedStep.
struct PhysicsSettings {
  Vec3 gravity{0, -9.81f, 0};
  int solverIterations = 10;
  bool queriesHitTriggers = true;
  CollisionLayers layers;  // a dynamic body collides as all the layers of its colliders together
};

// Queries see every collider where its node is now. A ray does not hit a box, sphere or capsule from within.
namespace Physics {

PhysicsSettings& Settings();

// The ray's direction may have any length.
RaycastHit Raycast(const Ray& ray, float maxDistance = INFINITY, uint32_t mask = kDefaultRaycastLayers);
// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY, uint32_t mask = kDefaultRaycastLayers);
// Whether any collider overlaps the sphere.
bool CheckSphere(Vec3 center, float radius, uint32_t mask = kDefaultRaycastLayers);

}  // namespace Physics
}  // namespace engine
