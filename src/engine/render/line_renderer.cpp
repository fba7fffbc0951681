/*
 * Turns a list of points into a camera-facing band of triangles. LineRenderer::Draw brings the
 * points to world space, DrawThrough gathers the look and hands the finished triangles to the
 * batcher, and AddRibbon does the geometry. AddRibbon only appends to the two lists, so several
 * bands can share them.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/material.hpp"

namespace engine {
namespace {

constexpr uint32_t kCapSegments = 8;
constexpr float kLongestMitre = 1.6f;  // in half widths

struct Strip {
  std::vector<Vertex>& vertices;
  std::vector<uint32_t>& indices;

  // `across` is 0 on the centre line and 1 or -1 on an edge, which the stroke shader smooths.
  void Add(Vec3 position, Vec2 uv, Color32 color, float across) {
    vertices.push_back({position, uv, color, Vec4(across)});
  }

  // A fan over a half circle, from +side through outwards to -side. With 8 segments it adds a hub
  // and 9 rim vertices; rim vertex i sits at hub + 1 + i, so each triangle joins the hub to the
  // previous rim vertex and the new one.
  void AddCap(Vec3 center, Vec3 side, Vec3 outwards, float u, Color32 color) {
    const uint32_t hub = vertices.size();
    Add(center, {u, 0.5f}, color, 0);
    for (uint32_t i = 0; i <= kCapSegments; ++i) {
      const float angle = kPi * i / kCapSegments;
      Add(center + side * std::cos(angle) + outwards * std::sin(angle), {u, 0.5f + std::cos(angle) / 2}, color, 1);
      if (i > 0) indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
    }
  }
};

// Two points in one place would give a segment without a heading. A loop is closed by repeating
// its first point, unless the path already ends there.
std::vector<Vec3> WithoutRepeats(std::span<const Vec3> points, bool loop) {
  std::vector<Vec3> path;
  const auto add = [&](Vec3 point) {
    if (path.empty() || Distance(point, path.back()) > 1e-4f) path.push_back(point);
  };
  for (const Vec3& point : points) add(point);
  if (loop && path.size() > 2) add(path.front());
  return path;
}

}  // namespace

const MaterialPtr& Ribbon::DefaultMaterial() const {
  static const MaterialPtr stroke = Material::ForSprites("stroke");
  return stroke;
}

void Ribbon::DrawThrough(Batcher& batcher, std::span<const Vec3> worldPoints, bool loop) const {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  AddRibbon(batcher.GetView(), worldPoints, loop,
            {startWidth * widthMultiplier, endWidth * widthMultiplier, startColor, endColor, gradient, roundCaps,
             textureLength},
            vertices, indices);
  batcher.Triangles(vertices, indices, nullptr, MaterialToDraw());
}

void AddRibbon(const View& view, std::span<const Vec3> worldPoints, bool loop, const RibbonLook& look,
               std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  const std::vector<Vec3> path = WithoutRepeats(worldPoints, loop);
  if (path.size() < 2) return;
  const size_t last = path.size() - 1;
  std::vector<float> distances(path.size());
  for (size_t i = 1; i <= last; ++i) distances[i] = distances[i - 1] + Distance(path[i - 1], path[i]);

  // An orthographic projection leaves w at 0 for a direction, a perspective one does not.
  const bool isPerspective = (view.viewProjection * Vec4(view.forward, 0)).w != 0;
  const auto heading = [&](size_t segment) { return Normalized(path[segment + 1] - path[segment]); };
  Strip strip{vertices, indices};
  uint32_t previous = 0;
  for (size_t i = 0; i <= last; ++i) {
    // In a loop the first and last points coincide, so each takes its missing neighbour from the
    // other end. An open end uses its one segment twice, which makes its mitre 1.
    const Vec3 before = heading(i > 0 ? i - 1 : loop ? last - 1 : 0);
    const Vec3 after = heading(i < last ? i : loop ? 0 : last - 1);
    const Vec3 sight = isPerspective ? Normalized(path[i] - view.position) : view.forward;
    const Vec3 sideBefore = Normalized(glm::cross(sight, before));
    const Vec3 side = Normalized(sideBefore + Normalized(glm::cross(sight, after)));
    // The dot product is the cosine of half the turn. A right angle gives 1 / 0.707, about 1.41
    // half widths; sharper corners stop at 1.6 instead of growing into spikes.
    const float mitre = 1 / std::max(glm::dot(side, sideBefore), 1 / kLongestMitre);

    const float along = distances[i] / distances[last];
    const float halfWidth = Lerp(look.startWidth, look.endWidth, along) / 2;
    const Color32 color = Lerp(look.startColor, look.endColor, along) * look.gradient.Evaluate(along);
    // With a textureLength of 2, a point 5 units along gets u = 2.5; with 0, u runs from 0 to 1
    // over the whole band.
    const float u = look.textureLength > 0 ? distances[i] / look.textureLength : along;

    const uint32_t pair = strip.vertices.size();
    strip.Add(path[i] - side * halfWidth * mitre, {u, 0}, color, -1);
    strip.Add(path[i] + side * halfWidth * mitre, {u, 1}, color, 1);
    if (i > 0) strip.indices.insert(strip.indices.end(), {previous, previous + 1, pair + 1, previous, pair + 1, pair});
    previous = pair;
    if (look.roundCaps && !loop && (i == 0 || i == last)) {
      // The cross product points along the path, so the first cap needs the minus sign to bulge
      // backwards.
      strip.AddCap(path[i], side * halfWidth, glm::cross(side, sight) * (i == 0 ? -halfWidth : halfWidth), u, color);
    }
  }
}

void LineRenderer::Draw(Batcher& batcher) {
  std::vector<Vec3> path = points;
  if (!useWorldSpace) {
    // Only the points are transformed, which keeps the widths in world units.
    for (Vec3& point : path) point = node->TransformPoint(point);
  }
  DrawThrough(batcher, path, loop && path.size() > 2);
}

}  // namespace engine
