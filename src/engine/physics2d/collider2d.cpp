/*
 * Describes colliders as a radius or convex pieces for the 2D world, which they join when enabled
 * and leave when disabled. Polygons are split, while a composite gathers its members' pieces in
 * its own space. Replacing points or pieces raises a revision that serves as the shape key.
 */
#include "engine/physics2d/collider2d.hpp"

#include "engine/physics2d/world2d.hpp"

namespace engine {

Handle<Rigidbody2D> Collider2D::AttachedBody() const { return node->GetInParents<Rigidbody2D>(); }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  return *shape_ && World2D::Get().Read() && (*shape_)->Contains(worldPoint);
}

void Collider2D::OnEnable() { World2D::Get().Add(*this); }
void Collider2D::OnDisable() { World2D::Get().Remove(*this); }

std::optional<Collider2D::Geometry> BoxCollider2D::Describe() const {
  const Vec2 half = size / 2.f;
  return Geometry{.pieces = {Path2D{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

void PathCollider2D::SetPoints(Path2D points) {
  if (points == points_) return;
  points_ = std::move(points);
  ++revision_;
}

std::optional<Collider2D::Geometry> PolygonCollider2D::Describe() const {
  return Geometry{.pieces = ConvexPieces(Points(), b2_maxPolygonVertices)};
}

void CompositeCollider2D::GenerateGeometry() {
  pieces_.clear();
  ++revision_;
  const Mat4 toLocal = node->WorldToLocal();
  for (const auto& member : node->GetAllInChildren<Collider2D>()) {
    // The nearest composite on or above a member must be this one, so nested composites never
    // share a member.
    if (!member->usedByComposite || !member->IsEnabled() || member->node->GetInParents<CompositeCollider2D>() != this)
      continue;
    const Mat4 toComposite = toLocal * member->node->LocalToWorld();
    Geometry geometry = member->Describe().value_or(Geometry{});
    if (geometry.pieces.empty()) member->Refuse("only a box or a sound polygon can be part of a composite");
    for (Path2D& piece : geometry.pieces) {
      // The offset is added before the transform, so the member's scale and turn apply to it too.
      // Corner (0.5, 0.5) with offset (1, 0) on a member shifted by 2 along x becomes (3.5, 0.5).
      for (Vec2& corner : piece) corner = toComposite * Vec4(corner + member->offset, 0, 1);
      pieces_.push_back(std::move(piece));
    }
  }
}

std::optional<Collider2D::Geometry> CompositeCollider2D::Describe() const {
  if (pieces_.empty()) return {};
  return Geometry{.pieces = pieces_};
}

}  // namespace engine
