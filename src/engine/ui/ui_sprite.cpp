/*
 * Paints a sprite over its widget, whole, sliced or partly filled. A radial fill, or a straight
 * one without slicing, becomes a fan of points in the unit square, which PaintCut maps onto both
 * the rectangle and the sprite's texture region. Everything else goes to DrawSprite.
 */
#include "engine/ui/ui_sprite.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

// The shapes below are fans of points in the unit square.

std::vector<Vec2> Sector(float amount, bool counterClockwise) {
  std::vector<Vec2> fan{Pivot::kCenter};
  const auto addRim = [&](float turns) {
    const Vec2 way = Rotated({0, 1}, turns * (counterClockwise ? 360 : -360));
    // Stretches the direction to the edge of the square: at an eighth of a turn (0.71, 0.71)
    // becomes (0.5, 0.5), which is a corner.
    fan.push_back(Pivot::kCenter + way / (2 * std::max(std::abs(way.x), std::abs(way.y))));
  };
  addRim(0);
  // Corners lie at 0.125, 0.375 and so on. An amount of 0.5 gives rim points at 0, 0.125, 0.375
  // and 0.5.
  for (float corner = 0.125f; corner < amount; corner += 0.25f) addRim(corner);
  addRim(amount);
  return fan;
}

std::vector<Vec2> Corners(const Rect& part) {
  return {part.Min(), {part.x, part.Max().y}, part.Max(), {part.Max().x, part.y}};
}

Rect Band(int axis, float amount, bool fromFarSide) {
  // An amount of 0.3 along x spans 0 to 0.3, or 0.7 to 1 from the far side.
  Vec2 min(0), max(1);
  (fromFarSide ? min : max)[axis] = fromFarSide ? 1 - amount : amount;
  return Rect::FromCorners(min, max);
}

}  // namespace

void UISprite::Paint(Batcher& batcher) {
  // Written this way, the test turns away NaN as well.
  if (!sprite || color.a <= 0 || !(fillAmount > 0)) return;
  Rect rect = keepAspect ? FitInside(LocalRect(), sprite->size) : LocalRect();
  const Border& border = sprite->border;
  const bool isSliced = borderScale > 0 && border.left + border.bottom + border.right + border.top > 0;

  if (fillAmount < 1) {
    if (fill == Fill::Radial) return PaintCut(batcher, rect, Sector(fillAmount, invertFill));
    const Rect band = Band(fill == Fill::Horizontal ? 0 : 1, fillAmount, invertFill);
    if (!isSliced) return PaintCut(batcher, rect, Corners(band));
    rect = Rect::FromCorners(rect.Min() + band.Min() * rect.Size(), rect.Min() + band.Max() * rect.Size());
  }
  batcher.DrawSprite(*sprite, node->LocalToWorld(), rect, color, isSliced ? borderScale : 0, material);
}

void UISprite::PaintCut(Batcher& batcher, const Rect& rect, const std::vector<Vec2>& fan) const {
  const Sprite::Region& region = sprite->GetRegion();
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < fan.size(); ++i) {
    const Vec3 position = node->TransformPoint({rect.Min() + fan[i] * rect.Size(), 0});
    vertices.push_back({position, glm::mix(region.uvMin, region.uvMax, fan[i]), color});
    if (i >= 2) indices.insert(indices.end(), {0, i - 1, i});
  }
  batcher.Triangles(vertices, indices, region.texture, material);
}

}  // namespace engine
