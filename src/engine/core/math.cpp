/*
 * Implements the interpolation, angle, rounding and rotation helpers declared in the header. Most
 * rest on a few primitives: Repeat does the wrapping for angles, Saturate ends each conversion to
 * int, and AngleAxis builds the rotations for Euler and FromToRotation. Degenerate input such as a
 * zero axis or an empty range mostly gets a defined result instead of a division by zero.
 */
#include "engine/core/math.hpp"

#include <stb/stb_perlin.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or an out-of-range double to int is undefined, and NaN would pass through Clamp
  // because its comparisons are false.
  return std::isnan(whole) ? 0 : static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters when maxStep is negative, where the first test fails even at the target
  // and the division would give NaN.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

// Evaluates the exact solution of a critically damped spring, so the step stays stable for long
// frames. From 1 to 0 at rest, with smoothTime and deltaTime both 1, omega is 2, drift is 2 and
// decay about 0.135, which gives 3 * 0.135, about 0.41.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * deltaTime);
  const T offset = from - to;
  const T drift = (velocity + offset * omega) * deltaTime;
  velocity = (velocity - drift * omega) * decay;
  return to + (offset + drift) * decay;
}

// Rounding must not turn "no turn" into 360.
float WrapDegrees(float radians) {
  const float degrees = Repeat(radians * kRadToDeg, 360);
  return degrees > 360 - 1e-4f ? 0 : degrees;
}

}  // namespace

float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.f, 1.f, t)); }

float MoveTowards(float from, float to, float maxStep) {
  // Returns the target itself within the last step, so it is never overshot: 0 towards 10 by 3
  // gives 3, 6, 9, 10.
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return Damp(from, to, velocity, smoothTime, deltaTime);
}

float Repeat(float value, float length) {
  // Floor wraps negatives upwards: -90 with length 360 becomes -90 + 360 = 270. The clamp catches
  // rounding, so the result can equal length itself.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 3, a value of 4 is 1 past the turning point and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 the turn is 20; from 10 to 350 it is 340, hence -20. Exactly half a turn stays
  // +180.
  return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
  // The tolerance is relative, so 0 and 1e-10 are not approximately equal; the tiny floor only
  // matters next to zero.
  return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }
int TruncateToInt(double value) { return Saturate(std::trunc(value)); }
// A double holds the sum of two ints exactly, so it can be clamped after adding.
int SaturatingAdd(int a, int b) { return Saturate(static_cast<double>(a) + b); }

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Unlike acos of a dot product, this needs no unit vectors and stays accurate near 0 and 180.
float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg; }

float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * kRadToDeg;
}

Vec2 Rotated(Vec2 v, float degrees) {
  const float cos = std::cos(degrees * kDegToRad), sin = std::sin(degrees * kDegToRad);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Quat Euler(float x, float y, float z) { return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward); }

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The third column is where forward ends up; its horizontal length is the cosine of x, which
  // cannot be negative, so x comes out within 90 degrees of level before wrapping.
  const float level = std::hypot(m[2].x, m[2].z);
  const float x = std::atan2(-m[2].y, level);
  // Looking straight up or down, y and z turn about one axis: y takes it all.
  if (level < 1e-4f) return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {WrapDegrees(x), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(glm::cross(up, z));
  // Here up is parallel to forward, or one of them is zero, so no sideways axis exists. A zero
  // forward ends as the identity.
  if (x == Vec3(0)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 a = Normalized(from), b = Normalized(to);
  Vec3 axis = glm::cross(a, b);
  // Opposite directions have no cross product, but any perpendicular axis serves for a half turn.
  // The choice between up and right avoids one nearly parallel to a.
  if (Normalized(axis) == Vec3(0) && glm::dot(a, b) < 0) axis = glm::cross(a, std::abs(a.y) < 0.9f ? kUp : kRight);
  return AngleAxis(Angle(a, b), axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negation are the same rotation; taking |w| measures the shorter way, in
  // 0..180.
  return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Matrices are stored by column: each rotated axis is scaled, so scale applies first, then
  // rotation, then position.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Gradient noise is zero at whole-number coordinates, so those always give 0.5; sample at
// fractional steps.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.7f * stb_perlin_noise3(x, y, 0, 0, 0, 0)); }

}  // namespace engine
