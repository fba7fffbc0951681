/*
 * Rasterises lines and discs on the CPU: a figure opens the bounding box of its pixels for editing
 * once, then sets them one at a time.
 */
#include "engine/render/bitmap_drawing.hpp"

#include <algorithm>

#include "engine/render/texture.hpp"

namespace engine::BitmapDrawing {
namespace {

// Corners may come in either order and both count: (5, 2) and (3, 2) open 3 by 1 pixels from (3,
// 2).
Image& EditBetween(Texture& texture, Vec2i a, Vec2i b) {
  const Vec2i low = glm::min(a, b), size = glm::abs(b - a) + 1;
  return texture.Edit(low.x, low.y, size.x, size.y);
}

}  // namespace

void DrawLine(Texture& texture, Vec2i from, Vec2i to, Color32 color) {
  Image& image = EditBetween(texture, from, to);
  // A step per pixel of the longer axis leaves no gaps; the 1 avoids a division by zero when both
  // ends coincide.
  const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
  for (int step = 0; step <= steps; ++step) {
    const Vec2 point = Lerp(Vec2(from), Vec2(to), static_cast<float>(step) / steps);
    image.Set(RoundToInt(point.x), RoundToInt(point.y), color);
  }
}

void DrawFilledCircle(Texture& texture, Vec2i center, int radius, Color32 color) {
  Image& image = EditBetween(texture, center - radius, center + radius);
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      if (x * x + y * y <= radius * radius) image.Set(center.x + x, center.y + y, color);
    }
  }
}

}  // namespace engine::BitmapDrawing
