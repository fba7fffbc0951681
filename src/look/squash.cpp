/*
 * Drives a node's scale with a damped spring: pointer events set its target or its depth,
 * LateUpdate advances it, and Show applies it.
 */
#include "look/squash.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "look/sounds.hpp"

namespace look {
namespace {

constexpr Vec3 kPressedScale{0.97f, 0.9f, 1};
constexpr float kStiffness = 900;
constexpr float kDamping = 22;
constexpr float kLongestStep = 1 / 50.f;  // the spring would blow up on a long frame

}  // namespace

void Squash::OnClick() {
  depth_ = 1;  // a quick tap gets the whole wobble too
  PlaySound(sound);
}

void Squash::OnRefusedClick() {
  depth_ = 0.3f;
  PlaySound("blocked");
}

void Squash::LateUpdate() {
  if (!isPressed_ && depth_ == 0) return;
  // Unscaled, so buttons still wobble while game time stands still.
  const float step = std::min(Time::UnscaledDelta(), kLongestStep);
  speed_ += (((isPressed_ ? 1 : 0) - depth_) * kStiffness - speed_ * kDamping) * step;
  depth_ += speed_ * step;
  // Snapped to rest, or the spring would creep on and the early return above would not be reached.
  if (!isPressed_ && std::abs(depth_) < 0.01f && std::abs(speed_) < 0.2f) depth_ = speed_ = 0;
  Show();
}

void Squash::OnDisable() {
  isPressed_ = false;
  depth_ = speed_ = 0;
  Show();
}

void Squash::Show() {
  // A scale other than the one last shown was set by someone else, and becomes the new rest scale.
  if (node->LocalScale() != shownScale_) restScale_ = node->LocalScale();
  shownScale_ = restScale_ * LerpUnclamped(Vec3(1), kPressedScale, depth_);
  node->SetLocalScale(shownScale_);
}

}  // namespace look
