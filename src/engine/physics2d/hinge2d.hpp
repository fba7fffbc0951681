#pragma once

#include "engine/physics2d/body2d.hpp"

namespace engine {

// The Box2D side of a HingeJoint2D. The own body is the joint's first, which is what makes clockwise positive.
struct Hinge2D {
  explicit Hinge2D(HingeJoint2D& component) : component(component) {}
  Hinge2D(const Hinge2D&) = delete;
  ~Hinge2D() { Unpin(); }

  void Read(Body2D* own, b2Body* other);
  void Forget(const Body2D& body);

  HingeJoint2D& component;
  b2RevoluteJoint* joint = nullptr;

 private:
  void Pin(Body2D& own, b2Body& other);
  void Unpin();

  std::optional<float> restAngle_;
  Vec2 anchor_;
  uint32_t placements_ = 0;
};

}  // namespace engine
