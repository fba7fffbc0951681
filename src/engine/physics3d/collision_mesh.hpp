#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/mesh/mesh_cut.hpp"
#include "engine/physics3d/ray_tests.hpp"

namespace engine {

// The usable triangles of a mesh: those with an area, and with corners that exist and are numbers.
class CollisionMesh {
 public:
  struct Triangle {
    std::array<Vec3, 3> corners;
    std::array<Vec2, 3> uvs;
    int index = 0;  // in the source mesh
  };
  struct Split {
    CutOutcome outcome = CutOutcome::Invalid;
    std::shared_ptr<const CollisionMesh> negative, positive;  // only after a cut

    explicit operator bool() const { return outcome == CutOutcome::Cut; }
  };
  struct Hit {
    ray_tests::Crossing crossing;
    int triangleIndex = 0;
    Vec2 uv;
  };

  CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices, std::span<const Vec2> uvs);

  const std::vector<Triangle>& Triangles() const { return triangles_; }
  const Bounds& LocalBounds() const { return bounds_; }
  std::optional<Hit> Raycast(Vec3 origin, Vec3 direction) const;
  bool Encloses(Vec3 point) const;
  // Cuts it in two by a plane in its own space, as CutMesh cuts a mesh, with the cut faces closed.
  Split SplitBy(const CutPlane& plane) const;

 private:
  std::vector<Triangle> triangles_;
  Bounds bounds_;
  // As they came, for a split: the triangles that are too thin to collide close the surface too.
  std::vector<Vec3> vertices_;
  std::vector<Vec2> vertexUvs_;
  std::vector<uint32_t> indices_;  // of the usable triangles
};

}  // namespace engine
