#pragma once

#include "engine/core/math.hpp"
#include "engine/core/transient.hpp"
#include "engine/physics/force_mode.hpp"
#include "engine/scene/component.hpp"

namespace engine {

enum class BodyType2D {
  Dynamic,
  Kinematic,  // moved only by its node or its own velocity
  Static,     // moved only by its node; its velocity is zeroed
};

// Moves its node in the x-y plane, with the 2D colliders on and below it as its shape. Any field may be changed at
// any time, inside a contact notice too. To place the body, place its node.
class Rigidbody2D : public Component {
 public:
  BodyType2D bodyType = BodyType2D::Dynamic;
  bool simulated = true;  // when off, it stands still and its colliders meet neither bodies nor queries
  float mass = 1;
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  // Held where the body is when it is frozen, or where its node is placed while it is; pushes from hinges, contacts
  // and gravity do not move it along a frozen axis. Unfrozen, it moves on from there.
  glm::bvec2 freezePosition{false};  // by world axis
  bool freezeRotation = false;
  bool continuous = false;  // never tunnels through other dynamic bodies either; no body does through the rest
  bool canSleep = true;

  Vec2 velocity;
  float angularVelocity = 0;  // degrees a second, anticlockwise

  // Only a dynamic, simulated body feels it.
  void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);

  Vec2 Position() const;  // of its node
  Vec2 WorldCenterOfMass() const;
  bool IsSleeping() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend struct Body2D;
  friend class World2D;

  Transient<Vec2> force_;
  Transient<struct Body2D*> body_;
};

}  // namespace engine
