#include "engine/physics3d/spring_joint.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/sane_values.hpp"

namespace engine {

void SpringJoint::FixedUpdate() {
  const auto body = node->Get<Rigidbody>();
  if (!body || !connectedBody) return;
  // The force at the end of the step rather than at its start, which cannot overshoot.
  const float step = Time::FixedStep(), resistance = damper + spring * step;
  const Vec3 stretch = connectedBody->node->TransformPoint(connectedAnchor) - node->Position();
  const Vec3 force = spring * stretch + resistance * (connectedBody->velocity - body->velocity);
  body->AddForce(force / (1 + resistance * step / sane::Mass(body->mass)));
}

}  // namespace engine
