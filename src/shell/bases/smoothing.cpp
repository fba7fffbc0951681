/*
 * Steps a float, or one axis of a vector, towards a target by a rate times the frame's time. The
 * two-rate ToValue picks a rate by direction and leaves the step to ToZero or the one-rate
 * ToValue; Tilt2 runs it twice, on a speed and then on the value.
 */
#include "shell/bases/smoothing.hpp"

#include "engine/core/time.hpp"

namespace shell::Library {

using namespace engine;

namespace {

// Points into the caller's vector, so a write through it changes that vector. A mask such as (1,
// 1, 0) matches no axis and gives null.
float* MaskedAxis(Vec3 mask, Vec3& value) {
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 unit;
    unit[axis] = 1;
    if (SqrLength(mask - unit) < 1e-10f) return &value[axis];
  }
  return nullptr;
}

}  // namespace

bool isAreaEps(float a, float b) { return std::abs(a - b) < 0.001f; }

std::optional<bool> IsPositiveValue(float value) { return value == 0 ? std::nullopt : std::optional(value > 0); }

bool ToValue(float koef, float to_value, float& value) {
  if (isAreaEps(value, to_value)) return false;
  value = MoveTowards(value, to_value, koef * Time::Delta());
  return true;
}

bool ToValue(float koef_in, float koef_out, float to_value, float& value) {
  if (isAreaEps(value, to_value)) return false;
  if (isAreaEps(to_value, 0)) {
    ToZero(koef_out, koef_out, value);
    return true;
  }
  // Towards 5, a value of 2 rises at `koef_in` and one of 8 falls at `koef_out`. Towards -5, a
  // value of 2 falls at `koef_in`.
  return ToValue((value < to_value) == (to_value > 0) ? koef_in : koef_out, to_value, value);
}

void ToVectorVector(Vec3 koef_in, Vec3 koef_out, Vec3 to_value, Vec3& value) {
  for (int axis = 0; axis < 3; ++axis) ToValue(koef_in[axis], koef_out[axis], to_value[axis], value[axis]);
}

void ToValueVector(float koef, float to_value, Vec3 mask, Vec3& value) {
  if (float* axis = MaskedAxis(mask, value)) ToValue(koef, to_value, *axis);
}

void ToZero(float damper_positive, float damper_negative, float& value) {
  value = MoveTowards(value, 0.f, (value > 0 ? damper_negative : damper_positive) * Time::Delta());
}

void ToZeroVector(float damper_positive, float damper_negative, Vec3 mask, Vec3& value) {
  if (float* axis = MaskedAxis(mask, value)) ToZero(damper_positive, damper_negative, *axis);
}

void Tilt2(float accelerate_in, float accelerate_out, float amplitude_velocity, float to_value, float& value,
           float& velocity) {
  // The speed aims at the distance left, capped at 1: 0.25 away, it heads for 0.25.
  ToValue(accelerate_in, accelerate_out, std::min(std::abs(to_value - value), 1.f), velocity);
  const float rate = std::abs(velocity) * amplitude_velocity;
  ToValue(rate, rate, to_value, value);
}

}  // namespace shell::Library
