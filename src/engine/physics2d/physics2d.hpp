// 2D physics: the one header that a game needs.
#pragma once

#include <vector>

#include "engine/physics/collision_layers.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/hinge_joint2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace engine {

struct Collision2D {
  Handle<Collider2D> collider;  // the other one
  Handle<Rigidbody2D> body;     // the other's; absent if it has none
  Vec2 point;
  Vec2 normal;            // points from the other collider towards the listener's
  Vec2 relativeVelocity;  // the other's less the listener's, before the impact
};

// Inherited by a component to hear of the colliders on its node, and of all those of the body on its node.
// Notices go to both sides, after the step, to enabled components only; a handler may change or destroy anything.
// Switching a collider off ends its contacts. Nothing is told of a collider that no longer exists.
class ContactListener2D {
 public:
  virtual ~ContactListener2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(Handle<Collider2D> /*other*/) {}
  virtual void OnTriggerEnter2D(Handle<Collider2D> /*other*/) {}
  virtual void OnTriggerExit2D(Handle<Collider2D> /*other*/) {}
};

// Tests as false for a miss.
struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

// They outlast scenes. The step is Time::FixedStep. Box2D fixes the rest when it is compiled: corrections of at most
// 0.2 units and 8 degrees, at most 2 units and 90 degrees of motion in a step, and sleep after 0.5 s at rest.
struct Physics2DSettings {
  Vec2 gravity{0, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;  // whether a ray reports, at distance 0, the colliders around its origin
  bool callbacksOnDisable = true;       // whether switching a collider off sends exit notices
  CollisionLayers layers;
};

// Queries see every collider where its node is now.
namespace Physics2D {

Physics2DSettings& Settings();

// A ray of zero direction or length finds only the colliders around its origin.
RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY, uint32_t mask = kDefaultRaycastLayers);
// One hit for each collider, nearest first.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                     uint32_t mask = kDefaultRaycastLayers);

// In the order in which the colliders were enabled.
std::vector<Handle<Collider2D>> OverlapPointAll(Vec2 point, uint32_t mask = kDefaultRaycastLayers);
std::vector<Handle<Collider2D>> OverlapCircleAll(Vec2 center, float radius, uint32_t mask = kDefaultRaycastLayers);
// Those that a ray through space meets, each in the plane of its node's z; triggers too, whatever the settings say.
std::vector<Handle<Collider2D>> CollidersUnder(const Ray& ray, uint32_t mask = kDefaultRaycastLayers);

}  // namespace Physics2D
}  // namespace engine
