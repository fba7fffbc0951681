/*
 * Finds where on a canvas a ray's hit or a nearby point belongs, and passes that place to the
 * Canvas. Hits bring their own texture coordinate; for a loose point, TextureCoordNearest searches
 * all triangles and blends the corners' coordinates by weight. Both ways meet in
 * CanvasPointOfTextureCoord, which turns the coordinate into pixels.
 */
#include "hub/paint/mesh_painter.hpp"

#include "engine/physics3d/collider.hpp"
#include "engine/render/mesh.hpp"

namespace hub {
namespace {

struct Nearest {
  Vec3 point;
  Vec3 weights;  // of the three corners
};

// The point of the triangle abc nearest p, with its weights over the corners.
Nearest NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
  // Tests the corners and edges first and the inside last. With a (0,0,0), b (4,0,0), c (0,4,0)
  // and p (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so edge ab is nearest: v = 4 / 16, the
  // point is (1,0,0) and the weights are 0.75, 0.25, 0.
  const Vec3 ab = b - a, ac = c - a, ap = p - a;
  const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
  if (d1 <= 0 && d2 <= 0) return {a, {1, 0, 0}};
  const Vec3 bp = p - b;
  const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return {b, {0, 1, 0}};
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    const float v = d1 / (d1 - d3);
    return {a + v * ab, {1 - v, v, 0}};
  }
  const Vec3 cp = p - c;
  const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return {c, {0, 0, 1}};
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const float w = d2 / (d2 - d6);
    return {a + w * ac, {1 - w, 0, w}};
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {b + w * (c - b), {0, 1 - w, w}};
  }
  // Here p lies over the inside, and va, vb and vc are in proportion to the weights of a, b and c.
  // In the same triangle, p (1,1,5) gives 128, 64 and 64, so the weights are 0.5, 0.25, 0.25 and
  // the point is (1,1,0).
  const float area = va + vb + vc;
  if (area <= 0) return {a, {1, 0, 0}};  // a triangle with no area
  const float v = vb / area, w = vc / area;
  return {a + ab * v + ac * w, {1 - v - w, v, w}};
}

}  // namespace

// Only the fraction counts: (1.25, -0.25) on a canvas of 512 by 512 becomes (128, 384).
Vec2 CanvasPointOfTextureCoord(Vec2 textureCoord, Vec2 canvasSize) { return glm::fract(textureCoord) * canvasSize; }

std::optional<Vec2> CanvasPointOfHit(const RaycastHit& hit, Vec2 canvasSize) {
  if (!hit || hit.triangleIndex < 0) return std::nullopt;
  return CanvasPointOfTextureCoord(hit.textureCoord, canvasSize);
}

std::optional<Vec2> TextureCoordNearest(const Mesh& mesh, Vec3 point) {
  const auto& positions = mesh.Positions();
  const auto& uvs = mesh.Uvs();
  // The corner indices serve both arrays, so the two must be equally long.
  if (uvs.size() != positions.size()) return std::nullopt;
  std::optional<Vec2> best;
  float bestDistance = INFINITY;
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const auto& corners = mesh.Triangles(subMesh);
    // Written as i + 2 < size because size - 2 would wrap round for an empty list.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
      const uint32_t a = corners[i], b = corners[i + 1], c = corners[i + 2];
      const Nearest nearest = NearestOnTriangle(point, positions[a], positions[b], positions[c]);
      const float distance = glm::length(nearest.point - point);
      // At equal distances, as on an edge that two triangles share, the first triangle found keeps
      // its place.
      if (distance >= bestDistance) continue;
      bestDistance = distance;
      best = uvs[a] * nearest.weights.x + uvs[b] * nearest.weights.y + uvs[c] * nearest.weights.z;
    }
  }
  return best;
}

bool MeshPainter::Dab(const RaycastHit& hit, const Brush& brush) const {
  const auto at = CanvasPointOfHit(hit, canvas->Size());
  if (at) canvas->FillCircle(*at, brush);
  return at.has_value();
}

bool MeshPainter::Stamp(const RaycastHit& hit, const Image& picture) const {
  const auto at = CanvasPointOfHit(hit, canvas->Size());
  if (at) canvas->Stamp(*at, picture);
  return at.has_value();
}

bool MeshPainter::StampNear(const Mesh& mesh, Vec3 point, const Image& picture) const {
  const auto textureCoord = TextureCoordNearest(mesh, point);
  if (textureCoord) canvas->Stamp(CanvasPointOfTextureCoord(*textureCoord, canvas->Size()), picture);
  return textureCoord.has_value();
}

bool MeshPainter::StrokeTo(std::optional<Stroke>& stroke, const RaycastHit& hit, const Brush& brush) const {
  const Vec2 size = canvas->Size();
  const auto at = CanvasPointOfHit(hit, size);
  if (!at) return false;
  // The step is measured in shares of each side. On a canvas of 1000 by 500, 150 pixels across are
  // 0.15 and carry on, while 150 pixels up are 0.3 and start afresh. Crossing the border where the
  // coordinates repeat also counts as such a jump.
  if (stroke && glm::length((*at - stroke->tip) / size) > kLongestStep) stroke.reset();
  // A tap leaves a dot, as on the hub's canvas: a new stroke is run in from a little way off.
  if (!stroke) stroke = Stroke{.tip = *at - Vec2(brush.radius / 2, 0)};
  // Paint lays colour along the way from the tip to the hit and then moves the tip there. A new
  // stroke with its tip on the hit itself would have no way to cover and leave nothing.
  canvas->Paint(*stroke, *at, brush);
  return true;
}

}  // namespace hub
