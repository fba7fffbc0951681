#include "engine/physics2d/hinge2d.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/sane_values.hpp"

namespace engine {
namespace {

float Radians(float degrees) { return sane::InRange(degrees) ? degrees * kDegToRad : 0; }

}  // namespace

void Hinge2D::Read(Body2D* own, b2Body* other) {
  if (!own || !own->hasPose || !other || own->b2 == other || !sane::InRange(component.anchor)) return Unpin();
  if (!joint || joint->GetBodyB() != other || placements_ != own->placements || anchor_ != component.anchor) {
    Pin(*own, *other);
  }
  joint->EnableMotor(component.useMotor);
  joint->SetMaxMotorTorque(sane::Within(component.maxMotorTorque, 0, 1e12f));
  joint->EnableLimit(component.useLimits);
  const auto [low, high] = std::minmax({Radians(component.minAngle), Radians(component.maxAngle)});
  joint->SetLimits(low, high);

  // A motor that pressed on against a limit would wind up the solver's stored impulses, and then take as long to let
  // go as it had been held. So it asks for no more than the way that is left.
  float speed = Radians(component.motorSpeed);
  if (component.useLimits) {
    const float angle = joint->GetJointAngle(), step = Time::FixedStep();
    speed = Clamp(speed, std::min((low - angle) / step, 0.f), std::max((high - angle) / step, 0.f));
  }
  joint->SetMotorSpeed(speed);
}

void Hinge2D::Forget(const Body2D& body) {
  if (joint && (joint->GetBodyA() == body.b2 || joint->GetBodyB() == body.b2)) Unpin();
}

void Hinge2D::Pin(Body2D& own, b2Body& other) {
  Unpin();
  placements_ = own.placements;
  anchor_ = component.anchor;
  b2RevoluteJointDef definition;
  definition.Initialize(own.b2, &other, ToBox2D(own.node.TransformPoint(Vec3(anchor_, 0))));
  // A body that was made anew has lost count of its whole turns.
  const float now = definition.referenceAngle;
  restAngle_ = now + std::remainder(restAngle_.value_or(now) - now, 2 * kPi);
  definition.referenceAngle = *restAngle_;
  joint = static_cast<b2RevoluteJoint*>(other.GetWorld()->CreateJoint(&definition));
}

void Hinge2D::Unpin() {
  if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
  joint = nullptr;
}

}  // namespace engine
