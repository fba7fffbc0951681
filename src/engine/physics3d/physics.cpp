/*
 * Answers scene queries by going through all the shapes of the 3D world one by one, so the cost
 * grows with their number. Rays are left to each collider's own test, while the sphere check has
 * Bullet compare a temporary object with each shape.
 */
#include "engine/physics3d/physics.hpp"

#include <algorithm>

#include "engine/physics/sane_values.hpp"
#include "engine/physics3d/world3d.hpp"

namespace engine::Physics {
namespace {

bool IsSought(const Shape3D& shape, uint32_t mask) {
  return (mask & MaskOfLayer(shape.node.layer)) && (!shape.collider.isTrigger || Settings().queriesHitTriggers);
}

}  // namespace

PhysicsSettings& Settings() { return World3D::Get().settings; }

// Collects and sorts all hits to return the first, so it costs as much as RaycastAll.
RaycastHit Raycast(const Ray& ray, float maxDistance, uint32_t mask) {
  const auto hits = RaycastAll(ray, maxDistance, mask);
  return hits.empty() ? RaycastHit{} : hits.front();
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t mask) {
  std::vector<RaycastHit> hits;
  for (const auto& shape : World3D::Get().Shapes()) {
    if (!IsSought(*shape, mask)) continue;
    if (const RaycastHit hit = shape->collider.Raycast(ray, maxDistance)) hits.push_back(hit);
  }
  // Stable, so hits at equal distance stay in the order of the shapes.
  std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
  return hits;
}

bool CheckSphere(Vec3 center, float radius, uint32_t mask) {
  if (!sane::InRange(center)) return false;
  radius = sane::Within(radius, 1e-5f);
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(center, Quat()));

  World3D& world = World3D::Get();
  return std::ranges::any_of(world.Shapes(), [&](const auto& shape) {
    if (!IsSought(*shape, mask)) return false;
    // The shape is read before its bounds are used. The bounds then rule out distant shapes before
    // Bullet's costlier test, and the search ends at the first overlap.
    shape->Read();
    return shape->Exists() && Overlap(shape->bounds, {center - radius, center + radius}) &&
           shape->Overlaps(world.Bullet(), probe);
  });
}

}  // namespace engine::Physics
