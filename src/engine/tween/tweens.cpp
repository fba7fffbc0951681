/*
 * Writes the blended value to one property of the node for each kind of tween. Alpha and fill
 * amount are clamped, since easing may overshoot. TweenTransform instead reads its poses anew
 * while it runs.
 */
#include "engine/tween/tweens.hpp"

#include "engine/tween/tint.hpp"
#include "engine/ui/ui_sprite.hpp"

namespace engine {

void TweenPosition::Apply(float blend) {
  if (worldSpace) {
    node->SetPosition(Blended(blend));
  } else {
    node->SetLocalPosition(Blended(blend));
  }
}

void TweenRotation::Apply(float blend) { node->SetLocalEulerAngles(Blended(blend)); }

void TweenScale::Apply(float blend) { node->SetLocalScale(Blended(blend)); }

void TweenAlpha::Apply(float blend) { SetAlpha(node, Clamp01(Blended(blend))); }

void TweenColor::Apply(float blend) { SetTint(node, Blended(blend)); }

void TweenFill::Apply(float blend) { node->Get<UISprite>()->fillAmount = Clamp01(Blended(blend)); }

// Position and rotation are the world's, but the scale is local to the parent.
TweenTransform::Pose TweenTransform::PoseOf(const Node& node) {
  return {node.Position(), node.Rotation(), node.LocalScale()};
}

void TweenTransform::Apply(float blend) {
  // Without `from`, progress 0 forgets the old departure and leaves the node alone. The next call
  // past 0 records its pose, which then holds until progress is 0 again.
  if (!from && Progress() == 0) departure_.reset();
  if (!to || (!from && Progress() == 0)) return;
  if (from || !departure_) departure_ = PoseOf(from ? *from : *node);
  const Pose arrival = PoseOf(*to);
  node->SetPosition(LerpUnclamped(departure_->position, arrival.position, blend));
  node->SetRotation(Slerp(departure_->rotation, arrival.rotation, blend));
  node->SetLocalScale(LerpUnclamped(departure_->scale, arrival.scale, blend));
}

}  // namespace engine
