/*
 * Holds the geometry shared by cores and lines: overlap tests, the angles of exit points, the
 * sorting of points around a centre, and the web inside a core. SplitCoreLines drives the spokes
 * through their steps ring by ring.
 */
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/random.hpp"
#include "toys/ice_stretch_fluid/ice/model/circle_segment.hpp"
#include "toys/ice_stretch_fluid/ice/model/common_settings.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_core.hpp"

namespace RuzEroded::CracksGeneration::Extensions::CrackExtensions {

void UpdateCoreConstants(const CommonSettings& settings) {
  TOKEN_DEFAULT_MIN_SECTORS_COUNT = settings.minSectorsCount;
  TOKEN_DEFAULT_MAX_SECTORS_COUNT = settings.maxSectorsCount;
  TOKEN_DEFAULT_CORE_CIRCLE_RADIUS = settings.defaultCircleSize;
}

bool IsIntersected(const CrackCore& core, const CrackCore& other) {
  // Circles that merely touch do not count as meeting.
  return PixelDistance(core.position, other.position) < core.radius + other.radius;
}

bool IsIntersected(const CrackCore& core, const CrackLine& line) {
  return core.IsIntersectLine(line.startPoint, line.endPoint);
}

bool IsIntersected(const CrackLine& line, const CrackLine& other) {
  return line.IsIntersectLine(other.startPoint, other.endPoint);
}

std::vector<int> GenerateValuesWithSum(int sum, int count) {
  constexpr int kMostOffset = 20;
  if (count <= 0) return {};
  const int step = sum / count;
  int total = Random::Range(-kMostOffset, kMostOffset);
  std::vector<int> values(count);
  // The values are running totals, fit to serve as angles. For 360 and 6 the step is 60, so
  // neighbours lie between 30 and 90 apart, after a random shift of the start.
  for (int& value : values) value = total += step + Random::Range(-(step / 2), step / 2);
  return values;
}

Vec2 SphericalToCartesian(float radius, float degrees) { return Rotated({0, radius}, degrees); }

Vec2 Mean(const std::vector<Vec2>& points) {
  // The max makes an empty list give the origin instead of dividing by zero.
  return std::accumulate(points.begin(), points.end(), Vec2()) / std::max<float>(points.size(), 1);
}

std::vector<Vec2> SortVertices(std::vector<Vec2> points, Vec2 center, bool isInverse) {
  std::ranges::stable_sort(points, {}, [&](Vec2 point) {
    // With x before y the angle starts at +y and runs clockwise: a point to the right gets 90, one
    // to the left 270.
    const float angle = std::fmod(std::atan2(point.x - center.x, point.y - center.y) * kRadToDeg + 360, 360.f);
    return isInverse ? -angle : angle;
  });
  return points;
}

std::vector<Vec2> SortVertices(const std::vector<Vec2>& points, bool isInverse) {
  return SortVertices(points, Mean(points), isInverse);
}

bool IsOneLineFarMoreLonger(const std::vector<float>& lengths, int& id) {
  // At a share of 0.5, the lengths 2, 7 and 1 need at least 5, so id becomes 1. It is -1 when none
  // is long enough.
  const float least = TOKEN_MAX_PERCENTAGE_SUPERIORITY * std::accumulate(lengths.begin(), lengths.end(), 0.f);
  const auto found = std::ranges::find_if(lengths, [&](float length) { return length >= least; });
  id = found == lengths.end() ? -1 : found - lengths.begin();
  return id >= 0;
}

std::vector<Segment> SplitCoreLines(const std::vector<Vec2i>& corePoints, Vec2i startPos) {
  const size_t count = corePoints.size();
  // Sized once and never resized, because the spokes point at each other inside this vector.
  std::vector<CircleSegment> spokes(count);
  for (size_t i = 0; i < count; ++i) {
    spokes[i] = {startPos, corePoints[i], &spokes[(i + count - 1) % count], &spokes[(i + 1) % count], {}};
  }
  // The first knot takes up to two fragments. A spoke of 10 fragments gets 8 rings, so its last
  // knot lies at most 9 out. An empty list of points throws here.
  const float rings = spokes.at(0).Length() / TOKEN_DEFAULT_SECTOR_FRAGMENT_LENGTH - 2;
  for (int ring = 0; ring < rings; ++ring) {
    for (CircleSegment& spoke : spokes) spoke.CreateNextThing();
    // Waits for the whole ring, as each spoke compares its newest knot with those of both
    // neighbours.
    for (CircleSegment& spoke : spokes) spoke.MarkNeighbour();
  }
  // Sorting must follow the last ring, since it may move a neighbour's knot to the back.
  for (CircleSegment& spoke : spokes) spoke.OrderThings();
  std::vector<Segment> web;
  for (const CircleSegment& spoke : spokes) spoke.AddThreads(web);
  return web;
}

}  // namespace RuzEroded::CracksGeneration::Extensions::CrackExtensions
