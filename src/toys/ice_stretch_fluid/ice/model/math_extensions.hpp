// The random draws and turns that cracks are made of. Angles are in degrees, counter-clockwise.
#pragma once

#include <vector>

#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Math::MathExtensions {

// A chance of 0..1, or of 0..100. Anything else throws.
bool GetRandomWithPercent(float percent);
bool GetRandomWithPercent(int percent);
// Each count is about e times as likely as the one below it.
int RandomCountWithExponentialHardnessIncrease(int maxValueInclusive, bool canBeZero);
// Each weight is its index's chance. False, and -1, when they are all 0.
bool SelectOneFromManyByPercents(const std::vector<float>& values, int& idOfSelected);

// 0.4 to 0.6.
float RandomNearHalf();
void SplitFloatByTwo(float initialValue, float& first, float& second);
// Each share is a sixth of the value or more; together they may fall short of it.
void SplitFloatByThree(float initialValue, float& first, float& second, float& third);

inline Vec2 Rotate(Vec2 v, float degrees) { return Rotated(v, degrees); }
inline Vec2 RotateNew(Vec2 v, float degrees) { return Rotate(v, degrees); }
Vec2 RandomVectorRotationInAngleRange(Vec2 v, float angle);
Vec2 RandomVectorRotationInAngleRange(Vec2 v, float startAngle, float endAngle);
// By between the two angles, to either side.
Vec2 RandomVectorRotationInAngleRangeWithHole(Vec2 v, float angle, float innerAngle);

// Maps one range onto another, and clamps to it. For numbers and vectors.
template <class T>
T Rebase(T value, T minInitial, T maxInitial, T minNew, T maxNew) {
  return glm::clamp((value - minInitial) / (maxInitial - minInitial), 0.f, 1.f) * (maxNew - minNew) + minNew;
}

}  // namespace RuzEroded::Math::MathExtensions
