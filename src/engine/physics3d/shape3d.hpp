#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/physics.hpp"
#include "engine/scene/node.hpp"

namespace engine {

class Body3D;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform ToBullet(Vec3 position, Quat q) { return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position)); }

inline bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x &&
         b.min.x <= a.max.x;
}

// The Bullet side of an enabled collider. It catches up with the collider before every step, and builds its Bullet
// shape only when something comes near: most colliders of a road or a tower never need one.
class Shape3D {
 public:
  explicit Shape3D(Collider& collider);
  Shape3D(const Shape3D&) = delete;
  ~Shape3D();

  // Takes over what game code changed.
  void Read();
  bool Exists() const { return form.kind != ColliderForm::Kind::None; }
  bool IsSolid() const { return Exists() && !isTrigger_; }

  // At the node's pose, with the shape and the surface set.
  btCollisionObject& Object();
  // Whether it stands in the world, by itself, as something for dynamic bodies to hit.
  void SetObstacle(btCollisionWorld* world, uint32_t partners = 0);
  bool Overlaps(btCollisionWorld& world, btCollisionObject& convex);

  Collider& collider;
  Node& node;
  Body3D* body = nullptr;
  ColliderForm form;
  Bounds bounds;

 private:
  struct Triangles;

  void Discard();
  std::unique_ptr<btCollisionShape> Build();

  std::optional<uint32_t> poseVersion_;
  Vec3 scale_;
  bool isTrigger_ = false;
  std::unique_ptr<Triangles> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
  btCollisionObject object_;
  btCollisionWorld* world_ = nullptr;
};

}  // namespace engine
