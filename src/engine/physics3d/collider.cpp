/*
 * Turns the settings of each kind of collider into a ColliderForm and answers bounds and ray
 * questions from it. Describe applies the scale, and CheckedForm passes the form on or refuses it
 * with a reason. The form leaves out the node's position and rotation, so Raycast brings the ray
 * into the form's space and takes the hit back out.
 */
#include "engine/physics3d/collider.hpp"

#include "engine/physics/sane_values.hpp"
#include "engine/physics3d/collision_mesh.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

using Kind = ColliderForm::Kind;

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

// A mesh is judged by its triangles, since its size is a scale and may be negative. A box needs
// two sides with length: (1, 0, 1) passes, (1, 0, 0) does not.
bool IsSound(const ColliderForm& form) {
  if (!sane::InRange(form.center) || !sane::InRange(form.size) || !sane::InRange(form.radius)) return false;
  if (form.mesh) return !form.mesh->Triangles().empty();
  if (form.kind == Kind::Capsule) return form.radius > 0;
  return (form.size.x > 0) + (form.size.y > 0) + (form.size.z > 0) >= 2;
}

}  // namespace

// Sums how far each turned half axis extends along the world axes, on top of the radius. A half
// size of (2, 1, 1) turned by 90 degrees about z reaches (1, 2, 1). The absolute values also take
// care of a mirrored mesh.
Bounds ColliderForm::BoundsAt(Vec3 position, Quat rotation) const {
  const Vec3 middle = position + rotation * (mesh ? mesh->LocalBounds().Center() * size : center);
  const Vec3 half = mesh ? mesh->LocalBounds().Extents() * size : size;
  const glm::mat3 axes = glm::mat3_cast(rotation);
  Vec3 reach(radius);
  for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i] * half[i]);
  return {middle - reach, middle + reach};
}

ColliderForm Collider::CheckedForm(Vec3 scale) const {
  ColliderForm form = Describe(scale);
  // Having no shape, as a mesh collider without a mesh, is no error and is not reported.
  if (form.kind == Kind::None) return form;
  if (!sane::InRange(node->LocalToWorld())) {
    Refuse(sane::kBadPose);
  } else if (glm::any(glm::lessThan(glm::abs(scale), Vec3(sane::kSmallestScale)))) {
    Refuse(sane::kZeroScale);
  } else if (!IsSound(form)) {
    Refuse(sane::kBadShape);
  } else {
    return form;
  }
  return {};
}

Handle<Rigidbody> Collider::AttachedBody() const { return node->GetInParents<Rigidbody>(); }

Bounds Collider::WorldBounds() const {
  return Describe(node->WorldScale()).BoundsAt(node->Position(), node->Rotation());
}

RaycastHit Collider::Raycast(const Ray& ray, float maxDistance) {
  const ColliderForm form = CheckedForm(node->WorldScale());
  // With a unit direction, t is the distance in world units. The steps below keep it so.
  const Vec3 direction = Normalized(ray.direction);
  if (form.kind == Kind::None || !IsFinite(ray.origin) || !(SqrLength(direction) > 0)) return {};

  const Quat unturn = glm::conjugate(node->Rotation());
  const Vec3 from = unturn * (ray.origin - node->Position()) - form.center, along = unturn * direction;
  RaycastHit hit;
  std::optional<ray_tests::Crossing> crossing;
  if (form.kind == Kind::Box) {
    crossing = ray_tests::Box(from, along, form.size);
  } else if (form.kind == Kind::Capsule) {
    crossing = ray_tests::Capsule(from, along, form.size, form.radius);
  } else if (const auto onMesh = form.mesh->Raycast(from / form.size, along / form.size)) {
    crossing = onMesh->crossing;
    crossing->normal /= form.size;
    hit.triangleIndex = onMesh->triangleIndex;
    hit.textureCoord = onMesh->uv;
  }
  // Put this way round, a maxDistance that is not a number gives a miss.
  if (!crossing || !(crossing->t <= maxDistance)) return {};
  hit.collider = this;
  hit.distance = crossing->t;
  hit.point = ray.origin + direction * crossing->t;
  hit.normal = node->Rotation() * glm::normalize(crossing->normal);
  return hit;
}

ColliderForm BoxCollider::Describe(Vec3 scale) const {
  return {Kind::Box, center * scale, glm::abs(size * scale) / 2.f};
}

ColliderForm SphereCollider::Describe(Vec3 scale) const {
  // A capsule without a length between its caps is a sphere.
  return {Kind::Capsule, center * scale, {}, radius * Largest(glm::abs(scale))};
}

ColliderForm CapsuleCollider::Describe(Vec3 scale) const {
  const int axis = Clamp(direction, 0, 2);
  Vec3 across = glm::abs(scale);
  // Takes the scale along the axis and zeroes it, so that only the other two widen the radius.
  // Scale (2, 3, 1), height 2 and radius 0.5 along y give length 6, radius 1 and a half axis of 6
  // / 2 - 1 = 2. A height below the diameter leaves a sphere.
  const float length = height * std::exchange(across[axis], 0.f);
  ColliderForm form{Kind::Capsule, center * scale, {}, radius * Largest(across)};
  form.size[axis] = std::max(length / 2 - form.radius, 0.f);
  return form;
}

void MeshCollider::SetMesh(const std::shared_ptr<const Mesh>& mesh) {
  mesh_.reset();
  if (mesh) SetMesh(mesh->Positions(), mesh->AllTriangles(), mesh->Uvs());
}

void MeshCollider::SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles,
                           std::span<const Vec2> uvs) {
  // A new object each time: others that share the old one keep it unchanged, and forms, which
  // compare the pointer, come out different.
  mesh_ = std::make_shared<CollisionMesh>(vertices, triangles, uvs);
}

ColliderForm MeshCollider::Describe(Vec3 scale) const {
  if (!mesh_) return {};
  return {convex || isTrigger ? Kind::Hull : Kind::Mesh, {}, scale, 0, mesh_};
}

}  // namespace engine
