#pragma once

#include <optional>

#include "engine/core/math.hpp"

// Easing of values that the caller holds. Each step is one frame's worth; rates are per second.

namespace shell::Library {

bool isAreaEps(float a, float b);
// Nothing at exactly 0.
std::optional<bool> IsPositiveValue(float value);

// False, and no change, when the value is close to the target already.
bool ToValue(float koef, float to_value, float& value);
// `koef_in` is the rate in the direction of the target's sign; `koef_out` is the other, and the rate towards 0.
bool ToValue(float koef_in, float koef_out, float to_value, float& value);
void ToVectorVector(engine::Vec3 koef_in, engine::Vec3 koef_out, engine::Vec3 to_value, engine::Vec3& value);
// A mask is the unit vector of the one axis to change; any other changes nothing.
void ToValueVector(float koef, float to_value, engine::Vec3 mask, engine::Vec3& value);

// A negative value rises by `damper_positive`, and a positive one falls by `damper_negative`.
void ToZero(float damper_positive, float damper_negative, float& value);
void ToZeroVector(float damper_positive, float damper_negative, engine::Vec3 mask, engine::Vec3& value);

// Gathers speed while the target is far, and loses it on the way in.
void Tilt2(float accelerate_in, float accelerate_out, float amplitude_velocity, float to_value, float& value,
           float& velocity);

}  // namespace shell::Library
