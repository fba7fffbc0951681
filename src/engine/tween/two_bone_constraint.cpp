/*
 * Bends a two-bone chain by the law of cosines. Enabled constraints enlist in a system whose
 * Animate solves them in the order they were enabled. Solve restores the rest pose, measures the
 * bones, finds where the middle joint belongs and turns the two joints.
 */
#include "engine/tween/two_bone_constraint.hpp"

#include "engine/core/guard.hpp"
#include "engine/scene/system.hpp"

namespace engine {
namespace {

struct Constraints : System {
  std::vector<Handle<TwoBoneConstraint>> enabled;

  void Animate() override {
    for (const auto& constraint : enabled) Guarded([&] { constraint->Solve(); });
  }
};

void Aim(Node& joint, const Node& child, Vec3 point) {
  // The turn is multiplied on the left, so it happens about world axes.
  joint.SetRotation(FromToRotation(child.Position() - joint.Position(), point - joint.Position()) * joint.Rotation());
}

}  // namespace

void TwoBoneConstraint::OnCreate() {
  rootRest_ = root->LocalRotation();
  midRest_ = mid->LocalRotation();
}

void TwoBoneConstraint::OnEnable() { System::Use<Constraints>().enabled.push_back(this); }

void TwoBoneConstraint::OnDisable() { std::erase(System::Use<Constraints>().enabled, this); }

void TwoBoneConstraint::Solve() {
  root->SetLocalRotation(rootRest_);
  mid->SetLocalRotation(midRest_);
  const Vec3 origin = root->Position();
  const float upper = Distance(origin, mid->Position());
  const float lower = Distance(mid->Position(), tip->Position());
  const Vec3 along = Normalized(target->Position() - origin);
  // Bones of 3 and 2 reach from 1 to 5; a target beyond that is brought to the nearer limit, so
  // that a triangle exists.
  const float reach = Clamp(Distance(origin, target->Position()), std::abs(upper - lower), upper + lower);
  if (along == Vec3(0) || reach <= 0) return;

  // The law of cosines gives how far along the line to the target the middle joint is, and how far off it.
  const float forward = (upper * upper - lower * lower + reach * reach) / (2 * reach);
  // With bones of 3 and 2 and a reach of 4, forward is 21 / 8 = 2.625 and aside about 1.45.
  // Rounding can take a straight chain just below zero, hence the max.
  const float aside = std::sqrt(std::max(0.f, upper * upper - forward * forward));
  const Vec3 toHint = hint->Position() - origin;
  const Vec3 side = Normalized(toHint - along * glm::dot(toHint, along));
  // The root goes first, because turning it carries the middle and the tip along.
  Aim(*root, *mid, origin + along * forward + side * aside);
  Aim(*mid, *tip, origin + along * reach);
}

}  // namespace engine
