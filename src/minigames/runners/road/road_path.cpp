/*
 * Computes the steps along which a road is laid and the roll of its pieces. Each step is derived
 * from the one before, and lengths are set only in a last pass.
 */
#include "minigames/runners/road/road_path.hpp"

namespace runners {

using namespace engine;

namespace {

constexpr int kFirstPeriod = 25;
constexpr int kShortestPeriod = 20, kLongestPeriod = 29;
constexpr int kUnwoundPieces = 5;
constexpr float kZeroLength = 0.00001f;

}  // namespace

std::vector<Vec3> RoadPath(int count, const RoadPathShape& shape, RandomSource& random) {
  std::vector<Vec3> steps(static_cast<size_t>(std::max(count, 0)));
  const Vec3 rise = glm::normalize(shape.rise);
  Vec2 drift{0};
  int period = kFirstPeriod;
  for (int i = 0; i < count; ++i) {
    Vec3& step = steps[static_cast<size_t>(i)];
    if (i == 0) {
      step = kForward;
    } else if (i < count - kRisingSteps) {
      // A periodic road runs straight until step 25, the first draw. The test is on i itself: if
      // that draw sets a period of 20, the next comes at step 40.
      if (!shape.isPeriodic || i % period == 0) {
        drift = {random.Range(-shape.drift.x, shape.drift.x), random.Range(-shape.drift.y, shape.drift.y)};
        if (shape.isPeriodic) period = random.Range(kShortestPeriod, kLongestPeriod + 1);
      }
      step = steps[static_cast<size_t>(i - 1)] + Vec3(drift, 0);
      // z stays 1 while drifting, so the limits bound the slope; normalising here would change
      // that.
      step.x = Clamp(step.x, -shape.limit.x, shape.limit.x);
      step.y = Clamp(step.y, -shape.limit.y, shape.limit.y);
    } else {
      const Vec3 before = steps[static_cast<size_t>(i - 1)];
      const Vec3 along = Length(before) > kZeroLength ? glm::normalize(before) : Vec3(0);
      step = LerpUnclamped(along, rise, shape.riseShare);
    }
  }
  for (Vec3& step : steps) step = Length(step) > kZeroLength ? glm::normalize(step) * shape.stepLength : Vec3(0);
  return steps;
}

float RoadRoll::Next(float roll, int index, int count, RandomSource& random) const {
  const bool isUnwinding = index + kUnwoundPieces >= count;
  // An unwind of 0.4 takes a roll of 10 to 6, then 3.6, and leaves about 8 % after five pieces.
  float turn = -unwind * roll;
  if (!isUnwinding) turn = randomRoll > 0 ? random.Range(-randomRoll, randomRoll) : 0;
  return Clamp(roll + turn, -limit, limit);
}

}  // namespace runners
