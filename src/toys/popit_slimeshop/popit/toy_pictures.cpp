/*
 * Paints flat pictures on the processor: icons of toys, and the patterns of skins. An icon is
 * drawn from the same layout and front texture coordinates as the real toy, with the light on the
 * bubbles imitated by Shade. Given a picture, it shows that one; otherwise it makes the toy's own.
 * Skin patterns are computed for each pixel from its place in a repeating cell.
 */
#include "toys/popit_slimeshop/popit/toy_pictures.hpp"

namespace PopIt {
namespace {

// Positive amounts go towards white and negative ones towards a dark violet; the alpha is kept.
Color Shade(Color color, float by) {
  return by >= 0 ? Lerp(color, Color{1, 1, 1, color.a}, by) : Lerp(color, Color{0.25f, 0.15f, 0.35f, color.a}, -by);
}

}  // namespace

Image ToyIcon(const ToyDesign& design, int side) {
  return ToyIcon(design, ToyPicture(LayOut(design), design, 256), side);
}

Image ToyIcon(const ToyDesign& design, const Image& picture, int side) {
  // The other overload comes back here with a picture 256 wide and at least 8 high, so the two
  // calls can't go round in circles.
  if (picture.Width() == 0 || picture.Height() == 0) return ToyIcon(design, side);
  const ToyGeometry toy = LayOut(design);
  const Vec2 size = toy.high - toy.low;
  // The longer side plus a margin, used for both axes so the toy keeps its proportions in the
  // square icon.
  const float span = std::max(size.x, size.y) * 1.08f;
  const Vec2 middle = (toy.low + toy.high) / 2.0f;
  const float r = ToyGeometry::kBubbleRadius;
  // 0.448, less than half the pitch, so the hollows of neighbouring bubbles don't overlap.
  const float reach = r * 1.12f;  // a bubble shades nothing farther off than its hollow
  Image icon(side, side);
  std::vector<float> crossings;
  std::vector<Vec2> near;
  const std::vector<Vec2>& outline = toy.outline;
  for (int y = 0; y < side; ++y) {
    const float py = middle.y + ((y + 0.5f) / side - 0.5f) * span;
    // Where the row crosses the outline, and the bubbles close enough to it to shade it, found once for the row.
    crossings.clear();
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const Vec2 a = outline[i], b = outline[j];
      if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
    }
    near.clear();
    for (const Vec2& centre : toy.bubbles) {
      if (std::abs(centre.y - py) <= reach) near.push_back(centre);
    }
    for (int x = 0; x < side; ++x) {
      const Vec2 p(middle.x + ((x + 0.5f) / side - 0.5f) * span, py);
      // The test of Contains, with the row's crossings already worked out: an odd number to the
      // right means inside.
      const auto beyond = std::ranges::count_if(crossings, [&](float at) { return p.x < at; });
      if (beyond % 2 == 0) {
        icon.Set(x, y, Color32(0, 0, 0, 0));
        continue;
      }
      const Vec2 share = FrontTextureCoord(toy, p);
      // Front coordinates stay in the left half of the picture; the clamp catches a coordinate
      // that falls on its far edge.
      Color color = picture
                        .Get(std::clamp(static_cast<int>(share.x * picture.Width()), 0, picture.Width() - 1),
                             std::clamp(static_cast<int>(share.y * picture.Height()), 0, picture.Height() - 1))
                        .ToColor();
      float nearest = INFINITY;
      Vec2 offset{};
      for (const Vec2& centre : near) {
        const float d = glm::length(p - centre);
        if (d < nearest) {
          nearest = d;
          offset = p - centre;
        }
      }
      if (nearest < r) {
        const float along = nearest / r;
        // A dome: light on its upper left, a soft shadow at its lower right rim, a glint.
        const float slope = glm::dot(offset / r, glm::normalize(Vec2(-1, 1)));
        // slope already grows with the distance from the centre, and along makes it grow again:
        // halfway to the upper left rim adds 0.07, the rim itself 0.28, and the centre nothing.
        color = Shade(color, 0.28f * slope * along);
        if (along > 0.82f) color = Shade(color, -0.18f * (along - 0.82f) / 0.18f);
        if (glm::length(offset / r - Vec2(-0.35f, 0.35f)) < 0.18f) color = Shade(color, 0.6f);
      } else if (nearest < reach) {
        color = Shade(color, -0.2f);  // the hollow round a bubble
      }
      icon.Set(x, y, Color32(color));
    }
  }
  return icon;
}

Image SkinPicture(const SkinDescription& skin, int width, int height, Vec2 repeats) {
  const Color ground = skin.colors.empty() ? Color{1, 1, 1, 1} : skin.colors[0];
  // Missing colours fall back, and a third that is missing repeats the ink, so the marks then all
  // look alike.
  const Color ink = skin.colors.size() > 1 ? skin.colors[1] : Color{1, 0.5f, 0.7f, 1};
  const Color third = skin.colors.size() > 2 ? skin.colors[2] : ink;
  // Whole repeats across and up, so the picture joins itself at its edges.
  const float across = repeats.x, up = repeats.y;
  return Image::Painted(width, height, [&](Vec2 uv) {
    const Vec2 cell(uv.x * across, uv.y * up);
    const Vec2 within = glm::fract(cell) - 0.5f;
    const int column = static_cast<int>(cell.x), row = static_cast<int>(cell.y);
    // Neighbouring cells take turns, so this repeats every two cells, as do the stripes, checks
    // and waves. Even repeats make them meet at the picture's edges.
    const Color alternate = (column + row) % 2 == 0 ? ink : third;
    switch (skin.pattern) {
      case SkinPattern::Own: return Color32(ground);
      case SkinPattern::Dots: return Color32(glm::length(within) < 0.28f ? alternate : ground);
      case SkinPattern::Stripes: return Color32(glm::fract((uv.x * across + uv.y * up) / 2) < 0.5f ? ink : ground);
      case SkinPattern::Checks: return Color32((column + row) % 2 == 0 ? ink : ground);
      case SkinPattern::Waves: {
        const float wave = std::sin((uv.x * across / 2) * glm::two_pi<float>()) * 0.18f;
        return Color32(glm::fract(uv.y * up + wave) < 0.45f ? alternate : ground);
      }
      case SkinPattern::Hearts: {
        const Vec2 q = within * 2.6f + Vec2(0, 0.25f);
        // The heart is the region where this cubic expression is negative; scaling by 2.6 fits it
        // inside the cell.
        const float a = q.x * q.x + q.y * q.y - 0.45f;
        return Color32(a * a * a - q.x * q.x * q.y * q.y * q.y < 0 ? alternate : ground);
      }
      case SkinPattern::Stars: {
        const float angle = std::atan2(within.y, within.x);
        // The radius swings between 0.06 and 0.34 five times a turn, which makes the five points
        // and keeps them within the cell.
        const float reach = 0.2f + 0.14f * std::cos(5 * angle + glm::half_pi<float>());
        return Color32(glm::length(within) < reach ? alternate : ground);
      }
    }
    return Color32(ground);
  });
}

}  // namespace PopIt
