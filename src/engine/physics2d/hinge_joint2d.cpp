/*
 * Reads the angle and speed from the Box2D joint in degrees, and enrols the component with World2D
 * while it is enabled; as long as no joint is pinned, both readings are 0.
 */
#include "engine/physics2d/hinge_joint2d.hpp"

#include "engine/physics2d/world2d.hpp"

namespace engine {

float HingeJoint2D::JointAngle() const {
  return *hinge_ && (*hinge_)->joint ? (*hinge_)->joint->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::JointSpeed() const {
  // Less than this is the solver's noise.
  constexpr float kAtRest = 0.5f;
  const float speed = *hinge_ && (*hinge_)->joint ? (*hinge_)->joint->GetJointSpeed() * kRadToDeg : 0;
  return std::abs(speed) < kAtRest ? 0 : speed;
}

void HingeJoint2D::OnEnable() { World2D::Get().Add(*this); }
void HingeJoint2D::OnDisable() { World2D::Get().Remove(*this); }

}  // namespace engine
