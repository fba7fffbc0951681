#pragma once

#include <array>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Mesh;

// Points spread evenly over a mesh's surface: a triangle is chosen by its share of the area, then a point within it.
class SurfaceSampler {
 public:
  struct Point {
    Vec3 position, normal;  // the normal faces out of the front, smoothed as the mesh's own are
  };

  explicit SurfaceSampler(const Mesh& mesh);

  bool IsEmpty() const { return triangles_.empty(); }
  // Each of the three is evenly spread over 0..1.
  Point At(float pick, float u, float v) const;

 private:
  struct Triangle {
    std::array<Vec3, 3> corners, normals;
  };

  std::vector<Triangle> triangles_;
  std::vector<float> reach_;  // the running total of the areas, as a share of the whole
};

}  // namespace engine
