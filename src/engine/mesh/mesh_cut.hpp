// Cutting closed meshes by planes and boxes, and measuring what they hold. All of it is plain arithmetic on the
// lists of a Mesh, and needs no engine running.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

namespace engine {

class Mesh;

// The points p with dot(normal, p) = offset. Its positive side is the one that the normal points to.
struct CutPlane {
  Vec3 normal = kUp;
  float offset = 0;

  static CutPlane Through(Vec3 point, Vec3 normal) { return {normal, glm::dot(normal, point)}; }
  // In lengths of the normal.
  float DistanceTo(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

enum class CutOutcome {
  Cut,      // two closed pieces, or a closed intersection
  Missed,   // the plane leaves the whole mesh on one side; the box and the mesh do not meet
  Sliver,   // a piece would be thinner than a thousandth of the mesh: nothing is cut
  Open,     // the mesh has a hole, or an edge that is not shared by exactly two triangles, so it has no inside
  Invalid,  // no triangles, an index out of range, a position that is not a number, faces that look inwards, a plane
            // without a direction, or options out of range (see `CutOptions`)
  Failed,   // a piece would not come out closed, as where rounding folds the cut over itself: nothing is cut
};
const char* ToString(CutOutcome outcome);

struct CutOptions {
  static constexpr int kAfterOwn = -1;
  // The sub-mesh, and so the material slot, that the cut faces go to; by default the first that the mesh does not use.
  // To cut a piece again with its earlier cut faces, name the slot that they are in (`MeshCut::capSubMesh`). A slot
  // below 0, or more than 8 beyond the mesh's own, is Invalid.
  int capSubMesh = kAfterOwn;
  // Cut faces are mapped flat in the plane: a texture repeats once every 1 / `capUvScale`, which must be a number.
  float capUvScale = 1;
};

struct MeshCut {
  CutOutcome outcome = CutOutcome::Invalid;
  // Only after a cut: the pieces on either side of the plane, in the mesh's space, each closed and facing out.
  MeshPtr negative, positive;
  int capSubMesh = 0;  // where the cut faces went

  explicit operator bool() const { return outcome == CutOutcome::Cut; }
};

// Cuts a closed mesh in two and closes both with flat faces, which may have several outlines and holes. Both pieces
// keep the mesh's sub-meshes, normals, texture coordinates, colours and extras, interpolated along the cut; the cut
// faces face out of their piece, and are white where the mesh has colours. Blend shapes are not carried over. Corners
// in one place count as one, so seams of texture coordinates or normals do not open a mesh.
MeshCut CutMesh(const Mesh& mesh, CutPlane plane, CutOptions options = {});

struct MeshIntersection {
  CutOutcome outcome = CutOutcome::Invalid;
  MeshPtr mesh;  // only when it is Cut

  explicit operator bool() const { return outcome == CutOutcome::Cut; }
};

// What of a closed mesh lies within a box: the unit cube round the origin placed by `boxPlacement`, the mesh placed
// by `meshPlacement`, the result in the space that both placements lead to. A placement that flattens is Invalid. The
// result keeps the mesh's sub-meshes, and the faces that the box cut go to `options.capSubMesh`, so each face comes
// with the material of the solid that it belongs to.
MeshIntersection IntersectBox(const Mesh& mesh, const Mat4& meshPlacement, const Mat4& boxPlacement,
                              CutOptions options = {});

// One side of a convex solid: the solid lies where `plane`'s distance is at most 0, and the faces that the side cuts
// into a mesh go to the sub-mesh `subMesh`.
struct ConvexSide {
  CutPlane plane;
  int subMesh = 0;
};

// The sides of a convex mesh, placed by `placement`, at most `maxSides` of them (4 or more): faces that turn by only
// a few degrees from each other make one side, the broadest faces leading, and each side lies at the mesh's farthest
// corner along it, so that the whole mesh lies within. Flat faces come out exact; a rounding is bounded by the fewer
// planes the tighter `maxSides` is. A side keeps the sub-mesh of the face that leads it. A mesh that is not convex is
// taken as the solid that its sides bound. No sides for a mesh without triangles or a placement that flattens.
std::vector<ConvexSide> ConvexSides(const Mesh& convex, const Mat4& placement, int maxSides = 48);

// What of a closed mesh, placed by `meshPlacement`, lies within all `sides`. The result keeps the mesh's sub-meshes,
// and each face that a side cut goes to that side's sub-mesh (no more than 8 beyond the mesh's own). Its cost grows
// with the mesh's triangles and the number of sides that cross it, not with the mesh the sides came from.
MeshIntersection IntersectConvex(const Mesh& mesh, const Mat4& meshPlacement, std::span<const ConvexSide> sides,
                                 float capUvScale = 1);

// Of all triangles in all sub-meshes: above 0 for a closed mesh that faces outwards.
double SignedVolume(const Mesh& mesh);
// Whether every edge is shared by exactly two triangles that run along it in opposite directions, corners in one
// place counting as one. Triangles whose corners fall together count for nothing.
bool IsClosed(const Mesh& mesh);

}  // namespace engine
