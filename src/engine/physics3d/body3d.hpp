#pragma once

#include "engine/physics3d/shape3d.hpp"

namespace engine {

// The Bullet side of an enabled Rigidbody. It is in Bullet's world only while it is dynamic: the colliders of a
// kinematic body are obstacles like any other.
class Body3D {
 public:
  explicit Body3D(Rigidbody& component) : component(component), node(*component.node) {}
  Body3D(const Body3D&) = delete;
  ~Body3D() { Dissolve(); }

  // Takes over what game code changed, once the shapes have been read, and spends the forces on the velocities.
  void BeginStep(btDiscreteDynamicsWorld& world, const PhysicsSettings& settings, float step);
  // Hands the step's result to the component and its node.
  void EndStep();
  // Leaves the world and lets go of the shapes, until the next step.
  void Dissolve();

  bool IsDynamic() const { return rigid_ != nullptr; }
  bool HasSolids() const { return !solids_.empty(); }
  Shape3D& Solid(int index) const { return *solids_[Clamp(index, 0, static_cast<int>(solids_.size()) - 1)].shape; }
  // Everything that it could touch in this step.
  const Bounds& Reach() const { return reach_; }
  // In how many parts this step must be taken for the body to pass through nothing.
  float SubstepsNeeded() const { return substepsNeeded_; }

  Rigidbody& component;
  Node& node;
  std::vector<Shape3D*> shapes;

 private:
  struct Member {
    Shape3D* shape;
    btTransform pose;  // in the node's unscaled space
  };

  btTransform PoseOf(Shape3D& shape) const;
  bool IsCurrent(const CollisionLayers& layers) const;
  std::pair<int, int> Filter(const CollisionLayers& layers) const;
  void Compose(btDiscreteDynamicsWorld& world, const CollisionLayers& layers);
  void Accelerate(Vec3 force, Vec3 torque, float step);

  std::vector<Member> solids_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btRigidBody> rigid_;
  btDiscreteDynamicsWorld* world_ = nullptr;
  Vec3 centerOfMass_;
  float mass_ = 0;
  float radius_ = 0;    // of all of it, around the centre of mass
  float thinnest_ = 0;  // the least half extent of any solid
  bool hadPose_ = true;
  std::optional<uint32_t> poseVersion_;
  Bounds reach_;
  float substepsNeeded_ = 1;
};

}  // namespace engine
