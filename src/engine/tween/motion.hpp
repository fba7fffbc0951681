#pragma once

#include <functional>

#include "engine/core/callback.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// One change over time, for Animate or a Sequence to play. It leaves from whatever value it finds when its turn comes.
struct Motion {
  using Apply = std::function<void(float blend)>;

  Handle<Object> target;  // the motion is dropped once this is gone
  float duration = 0;
  Ease ease = Ease::OutQuad;
  std::function<Apply()> begin;
};

Motion MoveTo(Handle<Node> node, Vec3 localPosition, float seconds, Ease ease = Ease::OutQuad);
Motion MoveToWorld(Handle<Node> node, Vec3 position, float seconds, Ease ease = Ease::OutQuad);
// By the shortest turn.
Motion RotateTo(Handle<Node> node, Vec3 localAngles, float seconds, Ease ease = Ease::OutQuad);
// About the node's own axes, by any number of turns.
Motion RotateBy(Handle<Node> node, Vec3 angles, float seconds, Ease ease = Ease::OutQuad);
Motion ScaleTo(Handle<Node> node, Vec3 scale, float seconds, Ease ease = Ease::OutQuad);
Motion ScaleTo(Handle<Node> node, float scale, float seconds, Ease ease = Ease::OutQuad);
Motion FadeTo(Handle<Node> node, float alpha, float seconds, Ease ease = Ease::OutQuad);
Motion TintTo(Handle<Node> node, Color color, float seconds, Ease ease = Ease::OutQuad);
// Hands each value on the way to `set`, for as long as `target` lives.
Motion ValueTo(Handle<Object> target, float from, float to, float seconds, Callback<float> set,
               Ease ease = Ease::OutQuad);

}  // namespace engine
