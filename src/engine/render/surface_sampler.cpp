/*
 * Turns a mesh into a list of triangles with a running total of their areas, from which At picks.
 * The constructor does all the reading of the mesh, so later changes to it do not show. Each entry
 * of reach_ belongs to the triangle at the same index.
 */
#include "engine/render/surface_sampler.hpp"

#include <algorithm>

#include "engine/render/mesh.hpp"

namespace engine {

SurfaceSampler::SurfaceSampler(const Mesh& mesh) {
  const std::vector<Vec3>& positions = mesh.Positions();
  const std::vector<Vec3>& normals = mesh.Normals();
  const bool hasNormals = normals.size() == positions.size();
  const Mesh::Indices indices = mesh.AllTriangles();
  double total = 0;
  std::vector<double> areas;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    // A triangle that names a vertex beyond the positions is left out.
    if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= positions.size()) continue;
    Triangle triangle;
    for (int corner = 0; corner < 3; ++corner) triangle.corners[corner] = positions[indices[i + corner]];
    const auto& [a, b, c] = triangle.corners;
    const Vec3 byArea = glm::cross(b - a, c - a);
    const float area = Length(byArea) / 2;
    // Written as a negation so that a NaN area is skipped too; one such area would spoil the total
    // for all that follow.
    if (!(area > 0) || !std::isfinite(area)) continue;
    for (int corner = 0; corner < 3; ++corner) {
      const Vec3 smooth = hasNormals ? normals[indices[i + corner]] : Vec3(0);
      // A corner without a usable normal takes the triangle's own.
      triangle.normals[corner] = Length(smooth) > 0 ? smooth : byArea;
    }
    triangles_.push_back(triangle);
    areas.push_back(total += area);
  }
  for (const double reached : areas) reach_.push_back(static_cast<float>(reached / total));
}

SurfaceSampler::Point SurfaceSampler::At(float pick, float u, float v) const {
  if (triangles_.empty()) return {Vec3(0), Vec3(0, 1, 0)};
  // Areas of 1 and 3 give reach_ {0.25, 1}: a pick of 0.2 finds the first triangle, 0.25 the
  // second. A pick of 1 finds the end, hence the cap.
  const size_t index = std::min<size_t>(std::ranges::upper_bound(reach_, pick) - reach_.begin(), reach_.size() - 1);
  const Triangle& triangle = triangles_[index];
  // Folded back into the triangle, a point of the square is evenly spread over it.
  if (u + v > 1) std::tie(u, v) = std::pair(1 - u, 1 - v);
  // For u 0.8 and v 0.7 the fold gives 0.2 and 0.3, so w is 0.5; the three weights add up to 1.
  const float w = 1 - u - v;
  const auto& [a, b, c] = triangle.corners;
  const auto& [na, nb, nc] = triangle.normals;
  return {a * w + b * u + c * v, Normalized(na * w + nb * u + nc * v)};
}

}  // namespace engine
