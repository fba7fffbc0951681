/*
 * Sorts a triangle list into what can collide and what only a split needs, then serves rays,
 * inside tests and cuts from it. The constructor does all the filtering and nothing changes
 * afterwards, so the mesh can be shared. Raycast and Encloses walk the triangles with an area;
 * SplitBy works from the fuller lists and builds its pieces through the same constructor.
 */
#include "engine/physics3d/collision_mesh.hpp"

#include <algorithm>

#include "engine/physics/sane_values.hpp"
#include "engine/render/mesh.hpp"

namespace engine {
namespace {

// Compares the sine of the angle at the first corner with a limit, so size does not matter and
// tiny triangles stay. Coinciding corners give 0 > 0 and fail.
bool HasArea(const std::array<Vec3, 3>& corners) {
  constexpr float kSmallestSine = 1e-5f;
  const Vec3 ab = corners[1] - corners[0], ac = corners[2] - corners[0];
  return SqrLength(glm::cross(ab, ac)) > kSmallestSine * kSmallestSine * SqrLength(ab) * SqrLength(ac);
}

auto Cross(const CollisionMesh::Triangle& triangle, Vec3 origin, Vec3 direction) {
  return ray_tests::Triangle(origin, direction, triangle.corners[0], triangle.corners[1], triangle.corners[2]);
}

}  // namespace

CollisionMesh::CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                             std::span<const Vec2> uvs)
    : vertices_(vertices.begin(), vertices.end()) {
  triangles_.reserve(indices.size() / 3);
  indices_.reserve(indices.size());
  vertexUvs_.assign(vertices.size(), Vec2(0));
  // Missing uvs stay zero and surplus ones are dropped, which keeps one for each vertex.
  std::copy_n(uvs.begin(), std::min(uvs.size(), vertices.size()), vertexUvs_.begin());
  std::vector<bool> isSane(vertices.size());
  for (size_t vertex = 0; vertex < vertices.size(); ++vertex) isSane[vertex] = sane::InRange(vertices[vertex]);
  // Leftover indices that make no whole triangle are ignored: 8 indices give two triangles.
  for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
    // Numbered by place in the source, so the numbers still fit it when earlier triangles are
    // skipped.
    Triangle triangle{{}, {}, static_cast<int>(first / 3)};
    bool isUsable = true;
    for (size_t corner = 0; corner < 3 && isUsable; ++corner) {
      const size_t vertex = indices[first + corner];
      // The range test must come first, as it guards the lookup in isSane.
      isUsable = vertex < vertices.size() && isSane[vertex];
      if (isUsable) triangle.corners[corner] = vertices[vertex];
      if (vertex < uvs.size()) triangle.uvs[corner] = uvs[vertex];
    }
    if (!isUsable) continue;
    indices_.insert(indices_.end(), indices.begin() + first, indices.begin() + first + 3);
    if (!HasArea(triangle.corners)) continue;
    // Starts from a real corner, so that the bounds hold nothing but the triangles.
    if (triangles_.empty()) bounds_ = {triangle.corners[0], triangle.corners[0]};
    for (const Vec3& corner : triangle.corners) bounds_.Include(corner);
    triangles_.push_back(triangle);
  }
}

std::optional<CollisionMesh::Hit> CollisionMesh::Raycast(Vec3 origin, Vec3 direction) const {
  // The margin gives a flat mesh a box with some depth. The box test reports no hit from within,
  // so a start inside is tested separately.
  const Vec3 halfSize = bounds_.Extents() + 1e-3f, fromCenter = origin - bounds_.Center();
  const bool startsWithin = Bounds{-halfSize, halfSize}.Contains(fromCenter);
  if (!startsWithin && !ray_tests::Box(fromCenter, direction, halfSize)) return {};

  std::optional<Hit> first;
  for (const Triangle& triangle : triangles_) {
    const auto crossing = Cross(triangle, origin, direction);
    // Of two triangles at the same t, the earlier one wins.
    if (!crossing || (first && first->crossing.t <= crossing->t)) continue;
    const auto& [a, b, c] = triangle.uvs;
    first = Hit{*crossing, triangle.index, a + (b - a) * crossing->weights.x + (c - a) * crossing->weights.y};
  }
  return first;
}

// Counts crossings: from inside a closed surface a line leaves an odd number of times. Above or
// below a single sheet one direction may count 1, but the opposite one counts 0, so the answer is
// no.
bool CollisionMesh::Encloses(Vec3 point) const {
  // Askew, so that it runs through no edge of a regular mesh; both ways, so that an open surface encloses nothing.
  constexpr Vec3 kAskew{0.3713f, 0.8191f, 0.4373f};
  const auto leavesOnce = [&](Vec3 direction) {
    return std::ranges::count_if(triangles_,
                                 [&](const Triangle& t) { return Cross(t, point, direction).has_value(); }) %
               2 ==
           1;
  };
  return bounds_.Contains(point) && leavesOnce(kAskew) && leavesOnce(-kAskew);
}

CollisionMesh::Split CollisionMesh::SplitBy(const CutPlane& plane) const {
  Mesh soup;
  soup.EditPositions() = vertices_;
  // Positions and uvs are kept whole, unused vertices included, because the indices still refer to
  // the source's numbering.
  soup.EditUvs() = vertexUvs_;
  // A collider has no use for normals: given, the pieces need not work theirs out.
  soup.EditNormals().assign(vertices_.size(), Vec3(0));
  soup.EditTriangles() = indices_;
  const MeshCut cut = CutMesh(soup, plane, {.capSubMesh = 0});
  // Without a cut the caller gets the reason and two null pieces.
  if (!cut) return {cut.outcome};
  const auto rebuilt = [](const Mesh& piece) {
    // The constructor filters again, so slivers made by the cut do not collide. Triangle numbers
    // in a piece count its own triangles, not those of this mesh.
    return std::make_shared<const CollisionMesh>(piece.Positions(), piece.Triangles(), piece.Uvs());
  };
  return {CutOutcome::Cut, rebuilt(*cut.negative), rebuilt(*cut.positive)};
}

}  // namespace engine
