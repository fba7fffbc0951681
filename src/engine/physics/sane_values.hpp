// The checks that stand between game code and the physics libraries' assertions.
#pragma once

#include "engine/core/log.hpp"
#include "engine/physics/collider_base.hpp"
#include "engine/scene/node.hpp"

namespace engine::sane {

inline constexpr float kLargest = 1e6f;
inline constexpr float kSmallestScale = 1e-6f;
inline constexpr std::string_view kBadPose = "its pose is not a number, or out of range";
inline constexpr std::string_view kZeroScale = "its scale is zero";
inline constexpr std::string_view kBadShape = "its shape is empty or degenerate";

inline bool InRange(float value) { return std::abs(value) <= kLargest; }
template <glm::length_t N>
bool InRange(const glm::vec<N, float>& v) {
  for (glm::length_t i = 0; i < N; ++i) {
    if (!InRange(v[i])) return false;
  }
  return true;
}
inline bool InRange(const Mat4& m) { return InRange(m[0]) && InRange(m[1]) && InRange(m[2]) && InRange(m[3]); }

// Clamps; NaN gives `low`.
inline float Within(float value, float low, float high = kLargest) { return value > low ? std::min(value, high) : low; }
inline float Mass(float mass) { return Within(mass, 1e-4f); }
inline PhysicsMaterial Surface(PhysicsMaterial m) { return {Within(m.friction, 0), Within(m.bounciness, 0, 1)}; }

// Zeroes a velocity or a force that no solver could work with.
template <class Value>
void Motion(Value& value, const Node& node) {
  if (InRange(value)) return;
  Log::Error("Motion of {} refused: it is not a number, or out of range", node.Path());
  value = Value(0);
}

}  // namespace engine::sane
