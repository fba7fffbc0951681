/*
 * Gathers forces on the component and reads results from its Body2D, which exists only between
 * OnEnable() and OnDisable().
 */
#include "engine/physics2d/rigidbody2d.hpp"

#include "engine/physics/sane_values.hpp"
#include "engine/physics2d/world2d.hpp"

namespace engine {

void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
  if (bodyType != BodyType2D::Dynamic || !simulated) return;
  if (mode == ForceMode::Impulse) {
    // Takes effect at once: an impulse of 6 on a mass of 2 adds 3. Other modes add up in `force_`
    // for the step.
    velocity += force / sane::Mass(mass);
  } else {
    *force_ += force;
  }
}

Vec2 Rigidbody2D::Position() const { return node->Position(); }

Vec2 Rigidbody2D::WorldCenterOfMass() const {
  if (!*body_) return Position();
  World2D::Get().Read();
  return FromBox2D((*body_)->b2->GetWorldCenter());
}

bool Rigidbody2D::IsSleeping() const { return *body_ && !(*body_)->b2->IsAwake(); }

void Rigidbody2D::OnEnable() { World2D::Get().Add(*this); }

void Rigidbody2D::OnDisable() {
  *force_ = {};
  World2D::Get().Remove(*this);
}

}  // namespace engine
