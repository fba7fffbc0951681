// Slabs of ice: a flat top, and a slanted skirt under each open edge. Points are in plate space; `size` is that of the
// whole plate in world units. The texture is spread once over the plate, whichever piece a vertex belongs to.
#pragma once

#include <vector>

#include "engine/mesh/polygon_mesh.hpp"
#include "toys/ice_stretch_fluid/ice/fwd.hpp"

namespace RuzEroded::Utilities::FacetUtilities {

using Polygon = std::vector<Vec2>;

inline constexpr float kSkirtDepth = -0.2f;

uint32_t AddVertexToMesh(float x, float y, PolygonMesh& mesh, Vec2 size, float height);
PolygonMesh CreateQuadMesh(Vec2 size, Vec2 topRightPoint, Vec2 bottomLeftPoint);
PolygonMesh CreateMeshFromPoints(const Polygon& points, Vec2 size);
// A skirt whose lower corners lean away from the two reference points, by `offset` of their distances.
PolygonMesh CreateDownSide(Vec2 startPoint, Vec2 endPoint, Vec2 linesFromStart, Vec2 linesFromEnd, float depth,
                           float offset, Vec2 size);
// A top with skirts that lean away from its middle. Side i runs from point i to the next.
PolygonMesh CreateVShape(const Polygon& points, Vec2 size, Bounds& bound, const std::vector<int>& ignoredSides,
                         float defaultLength);

// Breaks one sector of a core into two to five polygons, which may overlap, and need not reach its rim.
std::vector<Polygon> SplitTriangles(Vec2 center, Vec2 first, Vec2 second);
// Halves a quad whose third side is much longer than its first.
bool TrySplitQuads(const Polygon& initials, Polygon& first, Polygon& second);
// The pieces of a core whose rim points run clockwise. `bounds` receives a box for each.
std::vector<PolygonMesh> CreateMeshesSegmentsFromPoints(const Polygon& points, Vec2 center, Vec2 size,
                                                        std::vector<Bounds>& bounds);

inline Vec2 TopLeft(const Bounds& box) { return {box.min.x, box.max.y}; }
inline Vec2 TopRight(const Bounds& box) { return box.max; }
inline Vec2 BottomLeft(const Bounds& box) { return box.min; }
inline Vec2 BottomRight(const Bounds& box) { return {box.max.x, box.min.y}; }
// From left to right, or from top to bottom.
inline Vec2 OnTop(const Bounds& box, float p) { return Lerp(TopLeft(box), TopRight(box), p); }
inline Vec2 OnBottom(const Bounds& box, float p) { return Lerp(BottomLeft(box), BottomRight(box), p); }
inline Vec2 OnLeft(const Bounds& box, float p) { return Lerp(TopLeft(box), BottomLeft(box), p); }
inline Vec2 OnRight(const Bounds& box, float p) { return Lerp(TopRight(box), BottomRight(box), p); }

}  // namespace RuzEroded::Utilities::FacetUtilities
