/*
 * Grows straight lines out of a budget of force, chains them into branches and fans branches out
 * from one point. A fan divides its force among the branches, a branch spends its share line by
 * line, and each line turns what it takes into pixels and lowers the caller's force by that much.
 * A line starts where the one before it ended and strays a little from its direction, so a branch
 * bends as it grows.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_line.hpp"

#include <algorithm>
#include <numbers>

#include "engine/core/random.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_core.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded::CracksGeneration::Models {
namespace {

using namespace CrackExtensions;
using namespace MathExtensions;

Vec2 Strayed(Vec2 direction) { return RandomVectorRotationInAngleRangeWithHole(direction, 2, 0.5f); }

}  // namespace

CrackLine::CrackLine(Vec2i start, Vec2i end, float force)
    : endPoint(end),
      length(PixelDistance(start, end) / 2),
      centerPoint(Vec2(start + end) / 2.f),
      pointsGroup{{start, end}} {
  // Both fields are inherited, so the initialiser list above cannot set them.
  startPoint = start;
  storedForce = force;
}

CrackLine CrackLine::GenerateCrackLineWithForce(float& force, Vec2i start, Vec2 direction, bool useExcessForce) {
  const float most = std::min(TOKEN_MAXIMUM_LINE_FORCE_VALUE, force);
  const float used = useExcessForce ? force : Random::Range(TOKEN_MINIMAL_LINE_FORCE_VALUE, most);
  force -= used;
  // A force of 5 gives 15 pixels and 10 gives 30; the end point is then cut to whole pixels.
  const float pixels = used / TOKEN_MINIMAL_LINE_FORCE_VALUE * TOKEN_DEFAULT_LINE_LENGTH;
  return {start, Vec2i(Vec2(start) + Normalized(Strayed(direction)) * pixels), used};
}

Branch CrackLine::GenerateMultipleLinedCrackLines(float force, Vec2i start, Vec2 direction) {
  constexpr float kGain = 0.1f;
  // Less than any line uses, or a great force would grow for ever.
  const float mostGain = 0.9f * TOKEN_MINIMAL_LINE_FORCE_VALUE;
  Branch branch;
  do {
    // Above the loop's limit a pass gains at most 4.5 and its line uses at least 5, so the force
    // must fall: 40 grows to 44, and a line that uses 8 leaves 36.
    force += std::min(force * kGain, mostGain);
    branch.push_back(GenerateCrackLineWithForce(force, start, direction, false));
    start = branch.back().endPoint;
    direction = branch.back().direction();
  } while (force > 2 * TOKEN_MAXIMUM_LINE_FORCE_VALUE);
  // One last line takes the whole rest, at most 20 and so 60 pixels. A rest below 5 is dropped.
  if (force >= TOKEN_MINIMAL_LINE_FORCE_VALUE)
    branch.push_back(GenerateCrackLineWithForce(force, start, direction, true));
  return branch;
}

std::vector<Branch> CrackLine::GenerateMultipleLinesWithForce(float force, Vec2i start, Vec2 direction) {
  const auto along = [&](float share, float leastTurn, float mostTurn) {
    return GenerateMultipleLinedCrackLines(share, start,
                                           RandomVectorRotationInAngleRange(direction, leastTurn, mostTurn));
  };
  const int most = std::min(FloorToInt(force / TOKEN_MINIMAL_LINE_FORCE_VALUE), 3);
  float first = 0, second = 0, third = 0;
  switch (RandomCountWithExponentialHardnessIncrease(most, false)) {
    case 3:
      // A force of 40 is split as 80, which gives each branch between 13.3 and 53.3.
      SplitFloatByThree(2 * force, first, second, third);
      return {along(first, -7, -3), along(second, -2, 2), along(third, 2, 7)};
    case 2: SplitFloatByTwo(1.5f * force, first, second); return {along(first, -6, -2), along(second, 2, 2)};
    default: return {GenerateMultipleLinedCrackLines(force, start, Strayed(direction))};
  }
}

bool CrackLine::IsIntersect(Vec2 point) const {
  return Distance(point, centerPoint) <= length + std::numbers::sqrt2_v<float>;
}

bool CrackLine::IsIntersectedWith(const CrackArea& area) const {
  if (const auto* core = dynamic_cast<const CrackCore*>(&area)) return IsIntersected(*core, *this);
  if (const auto* line = dynamic_cast<const CrackLine*>(&area)) return IsIntersected(*this, *line);
  return IsIntersectedWithGroup(area);
}

std::vector<Segment> CrackLine::GetPoints() {
  // CrackModel::GetPoints skips an area while this flag is down.
  hasStateChangedSinceLastPointsGet = false;
  return pointsGroup;
}

}  // namespace RuzEroded::CracksGeneration::Models
