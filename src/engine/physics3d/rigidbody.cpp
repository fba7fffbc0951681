#include "engine/physics3d/rigidbody.hpp"

#include "engine/physics/sane_values.hpp"
#include "engine/physics3d/collider.hpp"

namespace engine {

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  if (mode == ForceMode::Impulse) {
    velocity += force / sane::Mass(mass);
  } else {
    *force_ += force;
  }
}

void Rigidbody::AddTorque(Vec3 torque) { *torque_ += torque; }
void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(node->TransformDirection(force), mode); }
void Rigidbody::AddRelativeTorque(Vec3 torque) { AddTorque(node->TransformDirection(torque)); }

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  // The fragments of one model often share its origin, so where there is a collider it says where this one is.
  const auto collider = node->GetInChildren<Collider>();
  const Bounds bounds = collider ? collider->WorldBounds() : Bounds{node->Position(), node->Position()};
  const float distance = Distance(center, glm::clamp(center, bounds.min, bounds.max));
  AddForce(Normalized(bounds.Center() - center) * force * (1 - InverseLerp(0, radius, distance)), mode);
}

}  // namespace engine
