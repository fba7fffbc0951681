/*
 * Supplies the chances, weighted picks, uneven splits and small random turns from which cracks get
 * their irregular shape. The functions keep no state of their own and draw from the engine's
 * random source.
 */
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "engine/core/random.hpp"

namespace RuzEroded::Math::MathExtensions {

bool GetRandomWithPercent(float percent) {
  // Written as a negation so that NaN is refused too.
  if (!(percent >= 0 && percent <= 1)) throw std::invalid_argument("A chance must lie in 0..1");
  // The lowest draw lies just above 0, so a chance of 0 cannot succeed.
  return percent >= Random::Range(std::numeric_limits<float>::min(), 1.f);
}

bool GetRandomWithPercent(int percent) {
  if (percent < 0 || percent > 100) throw std::invalid_argument("A chance must lie in 0..100");
  return percent >= Random::Range(1, 101);
}

int RandomCountWithExponentialHardnessIncrease(int maxValueInclusive, bool canBeZero) {
  constexpr float kMargin = 0.1f;
  const float least = canBeZero ? 1 : std::numbers::e_v<float>;
  // For 1 to 3 the draw runs from 2.82 to 54.6, and the logarithm makes that 1, 2 or 3 in about 9,
  // 25 and 66 cases of a hundred. Taking the margin off again keeps the top draw below 4.
  const float x = Random::Range(least + kMargin, std::exp(maxValueInclusive + 1.f));
  // The logarithm of the least draw may round to just below its whole number.
  return std::max(FloorToInt(std::log(x - kMargin)), canBeZero ? 0 : 1);
}

bool SelectOneFromManyByPercents(const std::vector<float>& values, int& idOfSelected) {
  const float sum = std::accumulate(values.begin(), values.end(), 0.f);
  const float whole = Approximately(sum, 1) ? 1 : sum;
  const float draw = Random::Value();
  float reached = 0;
  for (idOfSelected = 0; whole != 0 && idOfSelected < std::ssize(values); ++idOfSelected) {
    // Weights 1 and 3 reach 0.25 and then 1, so a draw of 0.2 picks the first and 0.5 the second.
    // A weight of 0 adds nothing and cannot be picked.
    reached += values[idOfSelected] / whole;
    if (reached > draw) return true;
  }
  idOfSelected = -1;
  return false;
}

float RandomNearHalf() { return Random::Range(0.4f, 0.6f); }

void SplitFloatByTwo(float initialValue, float& first, float& second) {
  first = initialValue * RandomNearHalf();
  second = initialValue - first;
}

void SplitFloatByThree(float initialValue, float& first, float& second, float& third) {
  const Vec3 point = Random::InsideUnitSphere();
  // The squares add up to 1 at most, so a share is between 1/6 and 2/3 of the value, and the three
  // together between half and all of it.
  const Vec3 shares = initialValue / 2 * (point * point + 1.f / 3);
  first = shares.x;
  second = shares.y;
  third = shares.z;
}

Vec2 RandomVectorRotationInAngleRange(Vec2 v, float angle) {
  return RandomVectorRotationInAngleRange(v, -angle, angle);
}

Vec2 RandomVectorRotationInAngleRange(Vec2 v, float startAngle, float endAngle) {
  // The angles are put in order because the variant with a hole passes -0.5 before -2.
  return Rotate(v, Random::Range(std::min(startAngle, endAngle), std::max(startAngle, endAngle)));
}

Vec2 RandomVectorRotationInAngleRangeWithHole(Vec2 v, float angle, float innerAngle) {
  const float side = GetRandomWithPercent(0.5f) ? -1 : 1;
  return RandomVectorRotationInAngleRange(v, side * std::abs(innerAngle), side * std::abs(angle));
}

}  // namespace RuzEroded::Math::MathExtensions
