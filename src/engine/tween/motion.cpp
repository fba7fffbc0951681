/*
 * Builds Motion values; nothing moves until a player calls begin and then the Apply that it
 * returns. For nodes, begin reads the present value, so a motion queued behind others leaves from
 * where they ended. Blends may lie outside 0..1 with back and elastic easing, and the
 * interpolation follows them.
 */
#include "engine/tween/motion.hpp"

#include "engine/tween/tint.hpp"

namespace engine {
namespace {

// std::invoke lets `get` and `set` be either member functions of Node or free functions that take
// the handle.
template <class T, class Get, class Set>
Motion Towards(Handle<Node> node, T to, float seconds, Ease ease, Get get, Set set) {
  const auto begin = [=]() -> Motion::Apply {
    return [=, from = T(std::invoke(get, node))](float blend) {
      // At a blend of 1 the target itself is set, free of rounding.
      std::invoke(set, node, blend == 1 ? to : LerpUnclamped(from, to, blend));
    };
  };
  return {node, seconds, ease, begin};
}

// `turn` gives the rotation for the one that the node started with and a blend.
template <class Turn>
Motion Turning(Handle<Node> node, float seconds, Ease ease, Turn turn) {
  const auto begin = [=]() -> Motion::Apply {
    return [=, from = node->LocalRotation()](float blend) { node->SetLocalRotation(turn(from, blend)); };
  };
  return {node, seconds, ease, begin};
}

}  // namespace

Motion MoveTo(Handle<Node> node, Vec3 localPosition, float seconds, Ease ease) {
  return Towards(node, localPosition, seconds, ease, &Node::LocalPosition, &Node::SetLocalPosition);
}

Motion MoveToWorld(Handle<Node> node, Vec3 position, float seconds, Ease ease) {
  return Towards(node, position, seconds, ease, &Node::Position, &Node::SetPosition);
}

Motion RotateTo(Handle<Node> node, Vec3 localAngles, float seconds, Ease ease) {
  return Turning(node, seconds, ease,
                 [to = Euler(localAngles)](Quat from, float blend) { return glm::slerp(from, to, blend); });
}

Motion RotateBy(Handle<Node> node, Vec3 angles, float seconds, Ease ease) {
  // Scaling the angles keeps whole turns: of two full turns, a blend of 0.5 makes one, where a
  // slerp to the end rotation would see nothing to do.
  return Turning(node, seconds, ease, [angles](Quat from, float blend) { return from * Euler(angles * blend); });
}

Motion ScaleTo(Handle<Node> node, Vec3 scale, float seconds, Ease ease) {
  const auto set = [](Handle<Node> scaled, Vec3 value) { scaled->SetLocalScale(value); };
  return Towards(node, scale, seconds, ease, &Node::LocalScale, set);
}

Motion ScaleTo(Handle<Node> node, float scale, float seconds, Ease ease) {
  return ScaleTo(node, Vec3(scale), seconds, ease);
}

Motion FadeTo(Handle<Node> node, float alpha, float seconds, Ease ease) {
  // Back and elastic blends can carry the value past 0 or 1.
  const auto set = [](Handle<Node> faded, float value) { SetAlpha(faded, Clamp01(value)); };
  return Towards(node, alpha, seconds, ease, &AlphaOf, set);
}

Motion TintTo(Handle<Node> node, Color color, float seconds, Ease ease) {
  return Towards(node, color, seconds, ease, &TintOf, &SetTint);
}

Motion ValueTo(Handle<Object> target, float from, float to, float seconds, Callback<float> set, Ease ease) {
  // The start is given rather than read, so each begin can hand out the same apply.
  const Motion::Apply apply = [=](float blend) { set(blend == 1 ? to : LerpUnclamped(from, to, blend)); };
  return {target, seconds, ease, [apply] { return apply; }};
}

}  // namespace engine
