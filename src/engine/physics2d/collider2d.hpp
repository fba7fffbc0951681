#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider_base.hpp"
#include "engine/physics2d/convex_pieces.hpp"
#include "engine/physics2d/rigidbody2d.hpp"

namespace engine {

// A shape in the x-y plane. Without a body it is an obstacle that pushes and wakes what its node moves it into.
// Two colliders meet, as solids or as triggers, only when one of them is on a dynamic body.
class Collider2D : public ColliderBase {
 public:
  Vec2 offset;
  // A box or polygon that only lends its shape to the CompositeCollider2D on or above its node.
  bool usedByComposite = false;

  Handle<Rigidbody2D> AttachedBody() const;
  bool OverlapPoint(Vec2 worldPoint) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Around `offset`, in the node's space.
  struct Geometry {
    std::optional<float> radius;
    std::vector<Path2D> pieces;  // convex
    Path2D line;
  };

  // Nothing when the collider is meant to have no shape just now.
  virtual std::optional<Geometry> Describe() const = 0;
  // Differs whenever Describe would.
  virtual Vec2 ShapeKey() const = 0;

 private:
  friend class CompositeCollider2D;
  friend struct Shape2D;
  friend class World2D;

  Transient<struct Shape2D*> shape_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1};

 private:
  std::optional<Geometry> Describe() const override;
  Vec2 ShapeKey() const override { return size; }
};

// Stays round under an uneven scale: the larger factor counts.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  std::optional<Geometry> Describe() const override { return Geometry{radius, {}, {}}; }
  Vec2 ShapeKey() const override { return Vec2(radius); }
};

// A collider that is given as a list of points.
class PathCollider2D : public Collider2D {
 public:
  const Path2D& Points() const { return points_; }
  void SetPoints(Path2D points);

 private:
  Vec2 ShapeKey() const override { return Vec2(revision_); }

  Path2D points_;
  int revision_ = 0;
};

// A filled outline: concave or convex, of either winding, not crossing itself.
class PolygonCollider2D : public PathCollider2D {
  std::optional<Geometry> Describe() const override;
};

// An open line of no thickness that blocks from both sides. Lines do not meet other lines.
class EdgeCollider2D : public PathCollider2D {
  std::optional<Geometry> Describe() const override { return Geometry{{}, {}, Points()}; }
};

// One collider made of the enabled boxes and polygons on and below its node that are `usedByComposite`.
class CompositeCollider2D : public Collider2D {
 public:
  // When set it has no shape before GenerateGeometry, and keeps that shape until the next call, whatever becomes of
  // its members. Otherwise it follows them by itself.
  bool generateOnRequest = false;

  void GenerateGeometry();

 private:
  std::optional<Geometry> Describe() const override;
  Vec2 ShapeKey() const override { return Vec2(revision_); }

  std::vector<Path2D> pieces_;
  int revision_ = 0;
};

}  // namespace engine
