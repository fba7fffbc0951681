/*
 * Finds the one-colour middle of a sliced picture by testing the texels between its borders, then
 * lets it grow outwards into each border. Growth runs line by line over the middle's own span and
 * stops at the first line that differs. The rims that remain are given in the caller's units.
 */
#include "engine/render/plain_core.hpp"

#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
namespace {

constexpr int kBlur = 4;  // texels over which filtering spreads a change of colour

bool IsAll(const Image& picture, Vec2i min, Vec2i max, Color32 color) {
  for (int y = min.y; y < max.y; ++y) {
    for (int x = min.x; x < max.x; ++x) {
      const Color32 pixel = picture.Get(x, y);
      // Two clear pixels match whatever colour they hide.
      if (pixel != color && (pixel.a > 0 || color.a > 0)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<PlainCore> FindPlainCore(const Image& picture, Vec2 size, const Border& border) {
  const Vec2i whole(picture.Width(), picture.Height());
  const Vec2 texels = Vec2(whole) / size;
  const Vec2 before(border.left, border.bottom), after(border.right, border.top);
  const Vec2i min = glm::floor(before * texels), max = glm::ceil((size - after) * texels);
  if (before + after == Vec2(0) || min.x >= max.x || min.y >= max.y) return std::nullopt;
  const Vec2i limit = glm::min(max, whole);
  const Color32 color = picture.Get(min.x, min.y);
  if (!IsAll(picture, min, limit, color)) return std::nullopt;

  PlainCore core{color, {}, {}};
  for (int axis = 0; axis < 2; ++axis) {
    const auto isPlain = [&](int line) {
      Vec2i from = min, to = limit;
      from[axis] = line;
      to[axis] = line + 1;
      return IsAll(picture, from, to, color);
    };
    int first = min[axis], end = limit[axis];
    while (first > 0 && isPlain(first - 1)) --first;
    while (end < whole[axis] && isPlain(end)) ++end;
    // Filtering can carry the rim's colour inwards, so the rim keeps kBlur texels more, up to the
    // full border. At 2 texels a unit, a border of 10 and a `first` of 6 give (6 + 4) / 2 = 5.
    core.rimBefore[axis] = std::min((first + kBlur) / texels[axis], before[axis]);
    core.rimAfter[axis] = std::min((whole[axis] - end + kBlur) / texels[axis], after[axis]);
  }
  return core;
}

}  // namespace engine
