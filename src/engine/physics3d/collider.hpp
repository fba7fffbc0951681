#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/physics/collider_base.hpp"
#include "engine/physics3d/rigidbody.hpp"

namespace engine {

class Collider;
class CollisionMesh;
class Mesh;

// Tests as false for a miss.
struct RaycastHit {
  Handle<Collider> collider;
  Vec3 point;
  Vec3 normal;  // faces the ray
  float distance = 0;
  int triangleIndex = -1;  // these two only on a MeshCollider
  Vec2 textureCoord;

  explicit operator bool() const { return collider.Id() != ObjectId{}; }
};

// A collider's shape with its node's scale applied, around the node's position and in its axes.
struct ColliderForm {
  enum class Kind { None, Box, Capsule, Mesh, Hull };

  Kind kind = Kind::None;
  Vec3 center;
  Vec3 size;  // a box's half size; from a capsule's centre to that of a cap; a mesh's scale
  float radius = 0;
  std::shared_ptr<const CollisionMesh> mesh;

  Bounds BoundsAt(Vec3 position, Quat rotation) const;
  bool operator==(const ColliderForm&) const = default;
};

// A solid blocks dynamic bodies. A trigger reports every collider that overlaps it, other triggers included, with or
// without bodies and moving or not, but for those of its own node or body: sort them by tag, component or layer.
// A collider that is only ever hit by rays costs next to nothing.
class Collider : public ColliderBase {
 public:
  Handle<Rigidbody> AttachedBody() const;
  // These two use the node's present pose, and work on a disabled collider too.
  Bounds WorldBounds() const;
  RaycastHit Raycast(const Ray& ray, float maxDistance = INFINITY);

  void OnEnable() final;
  void OnDisable() final;

 protected:
  virtual ColliderForm Describe(Vec3 scale) const = 0;

 private:
  friend class Shape3D;

  // Of kind None when it is refused.
  ColliderForm CheckedForm(Vec3 scale) const;
};

class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size{1};  // may be flat along one axis

 private:
  ColliderForm Describe(Vec3 scale) const override;
};

// Stays round under an uneven scale: the largest factor counts.
class SphereCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

 private:
  ColliderForm Describe(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2;   // caps included
  int direction = 1;  // the axis it lies along: 0 is x, 1 is y, 2 is z

 private:
  ColliderForm Describe(Vec3 scale) const override;
};

// Triangles, of which both sides count; degenerate ones are passed over. Rays always meet the triangles themselves.
class MeshCollider : public Collider {
 public:
  // Collides as its convex hull, as it also does while it is a trigger or on a dynamic body.
  bool convex = false;

  // Each takes a copy: set the mesh again after changing it. With no mesh the collider meets nothing.
  void SetMesh(const std::shared_ptr<const Mesh>& mesh);
  void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles, std::span<const Vec2> uvs = {});
  bool HasMesh() const { return mesh_ != nullptr; }
  // Shares one that is made already, such as a piece of a split one.
  void SetCollisionMesh(std::shared_ptr<const CollisionMesh> mesh) { mesh_ = std::move(mesh); }
  const std::shared_ptr<const CollisionMesh>& GetCollisionMesh() const { return mesh_; }

 private:
  ColliderForm Describe(Vec3 scale) const override;

  std::shared_ptr<const CollisionMesh> mesh_;
};

}  // namespace engine
