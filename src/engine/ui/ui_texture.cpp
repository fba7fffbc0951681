/*
 * Paints a texture or a material over its widget, as a plain quad or with rounded corners whose
 * outline fades out. The rounded shape is a list of solid and clear vertex pairs, which the
 * indices join into a filled middle and a soft rim.
 */
#include "engine/ui/ui_texture.hpp"

#include "engine/render/batcher.hpp"

namespace engine {
namespace {

constexpr int kCornerSteps = 8;
constexpr float kFeather = 1.4f;  // pixels over which a rounded outline fades out

}  // namespace

void UITexture::Paint(Batcher& batcher) {
  const Rect rect = LocalRect();
  if ((!texture && !material) || rect.IsEmpty()) return;
  std::vector<Vertex> vertices;
  const auto add = [&](Vec2 point, Color tint) {
    const Vec2 uv = uvRect.Min() + (point - rect.Min()) / rect.Size() * uvRect.Size();
    vertices.push_back({node->TransformPoint({point, 0}), uv, tint});
  };
  const std::array corners{Pivot::kBottomLeft, Pivot::kTopLeft, Pivot::kTopRight, Pivot::kBottomRight};

  // A radius of 50 on a 100 x 40 widget becomes 20, so that the corners never overlap.
  const float radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
  if (radius <= kFeather) {
    for (const Vec2& corner : corners) add(rect.Min() + corner * rect.Size(), color);
    return batcher.Quads(vertices, texture, material);
  }

  // Clockwise round the outline, a solid and a clear vertex at each point.
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 centre = rect.Min() + radius + corners[i] * (rect.Size() - 2 * radius);
    for (int step = 0; step <= kCornerSteps; ++step) {
      // The first corner turns from down to left, the next from left to up; the straight sides
      // arise between them.
      const Vec2 outwards = Rotated({0, -1}, -90 * (i + static_cast<float>(step) / kCornerSteps));
      add(centre + outwards * (radius - kFeather), color);
      add(centre + outwards * radius, color.WithAlpha(0));
    }
  }
  std::vector<uint32_t> indices;
  const auto count = static_cast<uint32_t>(vertices.size());
  for (uint32_t solid = 0; solid < count; solid += 2) {
    const uint32_t next = (solid + 2) % count;
    // The middle is a fan from vertex 0, so the two pairs that would use it twice are left out.
    if (solid > 0 && next > 0) indices.insert(indices.end(), {0, solid, next});
    indices.insert(indices.end(), {solid, solid + 1, next + 1, solid, next + 1, next});
  }
  batcher.Triangles(vertices, indices, texture, material);
}

}  // namespace engine
