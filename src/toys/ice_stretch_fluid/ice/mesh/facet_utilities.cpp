/*
 * Builds flat tops with sloping skirts from outlines in plate space, and breaks the ice round a
 * centre into pieces. Every vertex passes through AddVertexToMesh, which scales it to the plate's
 * size. CreateVShape joins a top with a skirt for each side that is not ignored.
 * CreateMeshesSegmentsFromPoints takes the wedges between neighbouring points, may cut them up
 * with SplitTriangles, and makes each polygon a mesh of its own.
 */
#include "toys/ice_stretch_fluid/ice/mesh/facet_utilities.hpp"

#include <algorithm>
#include <array>

#include "toys/ice_stretch_fluid/ice/mesh/plate_space.hpp"
#include "toys/ice_stretch_fluid/ice/model/crack_extensions.hpp"
#include "toys/ice_stretch_fluid/ice/model/math_extensions.hpp"

namespace RuzEroded::Utilities::FacetUtilities {
namespace {

using MathExtensions::GetRandomWithPercent;
using MathExtensions::RandomNearHalf;

constexpr float kPieceSkirtOffset = 0.2f;

Polygon Sorted(const Polygon& polygon) { return CrackExtensions::SortVertices(polygon, true); }

void AddBand(std::vector<Polygon>& polygons, const Polygon& corners) {
  // TrySplitQuads picks the sides to compare by index, so the corners must be in order first.
  const Polygon band = Sorted(corners);
  Polygon first, second;
  if (!TrySplitQuads(band, first, second)) return polygons.push_back(band);
  polygons.push_back(Sorted(first));
  polygons.push_back(Sorted(second));
}

}  // namespace

uint32_t AddVertexToMesh(float x, float y, PolygonMesh& mesh, Vec2 size, float height) {
  // Plate space runs from -1 to 1: with a size of 8, x = 1 lands at 4. The picture's v runs
  // against y, so y = 1 gets v = 0.
  return mesh.AddVertex({size.x * 0.5f * x, height, size.y * 0.5f * y}, {(x + 1) * 0.5f, (1 - y) * 0.5f});
}

PolygonMesh CreateQuadMesh(Vec2 size, Vec2 topRightPoint, Vec2 bottomLeftPoint) {
  const Bounds box{{bottomLeftPoint, 0}, {topRightPoint, 0}};
  return CreateMeshFromPoints({BottomRight(box), TopRight(box), TopLeft(box), BottomLeft(box)}, size);
}

PolygonMesh CreateMeshFromPoints(const Polygon& points, Vec2 size) {
  PolygonMesh mesh;
  std::vector<uint32_t> corners;
  for (const Vec2& point : points) corners.push_back(AddVertexToMesh(point.x, point.y, mesh, size, 0));
  mesh.AddFace(corners);
  return mesh;
}

PolygonMesh CreateDownSide(Vec2 startPoint, Vec2 endPoint, Vec2 linesFromStart, Vec2 linesFromEnd, float depth,
                           float offset, Vec2 size) {
  PolygonMesh mesh;
  const auto add = [&](Vec2 point, float height) { return AddVertexToMesh(point.x, point.y, mesh, size, height); };
  // From a start at (1, 0) with (0, 0) behind it, an offset of 0.3 puts the foot at (1.3, 0). The
  // two foot corners must stay first, since the ice's dresser reads the lean of a skirt from that
  // order.
  mesh.AddFace(std::array{add(startPoint + (startPoint - linesFromStart) * offset, depth),
                          add(endPoint + (endPoint - linesFromEnd) * offset, depth), add(endPoint, 0),
                          add(startPoint, 0)});
  return mesh;
}

PolygonMesh CreateVShape(const Polygon& points, Vec2 size, Bounds& bound, const std::vector<int>& ignoredSides,
                         float defaultLength) {
  PolygonMesh mesh = CreateMeshFromPoints(points, size);
  const Vec2 middle = CrackExtensions::Mean(points);
  // The box starts as a point and grows over the top's corners alone, so the skirts reach beyond
  // it. It stays in plate space, unscaled.
  bound = BoxAround(middle, {});
  for (int i = 0; i < std::ssize(points); ++i) {
    bound.Include({points[i], 0});
    // Side i runs from point i to the next one, and the last side closes the outline.
    if (std::ranges::count(ignoredSides, i) > 0) continue;
    const Vec2 next = points[(i + 1) % points.size()];
    // Both ends lean away from the mean, so the feet form the same outline enlarged: 1.2 times for
    // an offset of 0.2.
    mesh.Merge(CreateDownSide(points[i], next, middle, middle, kSkirtDepth, defaultLength, size));
  }
  return mesh;
}

std::vector<Polygon> SplitTriangles(Vec2 center, Vec2 first, Vec2 second) {
  const float t = RandomNearHalf(), u = 1 - t;
  const Vec2 a = t > u ? first : second, b = t > u ? second : first;
  const bool hasRimBand = GetRandomWithPercent(0.5f);
  const auto inwards = [&](Vec2 from, float share) { return Lerp(from, center, share); };

  std::vector<Polygon> polygons{Sorted({center, inwards(b, t), inwards(a, t)})};
  AddBand(polygons, {inwards(a, t), inwards(a, u), inwards(b, u), inwards(b, t)});
  // Without this band the wedge ends short of its rim, and no piece fills the rest.
  if (hasRimBand) AddBand(polygons, {inwards(b, u), b, a, inwards(a, u)});
  return polygons;
}

bool TrySplitQuads(const Polygon& initials, Polygon& first, Polygon& second) {
  constexpr double kLopsided = 1.3;
  // The results are emptied before the corners are read, so neither may be the same object as the
  // input. They stay empty when the split is refused.
  first.clear();
  second.clear();
  const Polygon& p = initials;
  // Only a quad whose side 2-3 is more than 1.3 times as long as side 0-1 is cut: 1 against 1.4
  // is, 1 against 1.2 is not.
  if (p.size() != 4 || Distance(p[0], p[1]) * kLopsided >= Distance(p[2], p[3])) return false;
  const Vec2 m = Lerp(p[0], p[1], RandomNearHalf());
  const Vec2 n = Lerp(p[2], p[3], RandomNearHalf());
  first = {p[0], m, n, p[3]};
  second = {p[1], p[2], n, m};
  return true;
}

std::vector<PolygonMesh> CreateMeshesSegmentsFromPoints(const Polygon& points, Vec2 center, Vec2 size,
                                                        std::vector<Bounds>& bounds) {
  bounds.clear();
  std::vector<PolygonMesh> meshes;
  for (size_t i = 0; i < points.size(); ++i) {
    // Each point is paired with the one before it, and point 0 with the last, so the wedges close
    // the ring.
    const Vec2 first = points[i], second = points[(i + points.size() - 1) % points.size()];
    const bool staysWhole = GetRandomWithPercent(i == 0 ? 0.3f : 0.2f);
    const auto polygons =
        staysWhole ? std::vector<Polygon>(1, {center, first, second}) : SplitTriangles(center, first, second);
    for (const Polygon& polygon : polygons) {
      // The box is added together with its mesh, so both lists share one index. No side is
      // ignored: a loose piece shows a skirt all round.
      meshes.push_back(CreateVShape(polygon, size, bounds.emplace_back(), {}, kPieceSkirtOffset));
    }
  }
  return meshes;
}

}  // namespace RuzEroded::Utilities::FacetUtilities
