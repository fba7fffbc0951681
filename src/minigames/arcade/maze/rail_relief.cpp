/*
 * Precomputes the shading of the rails from a mask's alpha. The mask is blurred into a soft
 * profile, and blurred again for the shadow. Each output pixel then combines samples of both,
 * taken at small offsets.
 */
#include "minigames/arcade/maze/rail_relief.hpp"

namespace Maze {
namespace {

using namespace engine;

constexpr int kRoundness = 2;
constexpr int kShadowSoftness = 3;
constexpr int kRailHeight = 5;
constexpr int kShadowDrop = 10;

// One channel of a picture, which is 0 all around.
class Plane {
 public:
  explicit Plane(const Image& mask) : width_(mask.Width()), height_(mask.Height()) {
    for (const Color32 pixel : mask.Pixels()) values_.push_back(pixel.a);
  }

  // Reading outside gives 0, so the shifted samples in RailRelief need no checks at the borders.
  uint8_t At(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ ? values_[y * width_ + x] : 0; }

  Plane Blurred(int radius) const { return Smeared({1, 0}, radius).Smeared({0, 1}, radius); }

 private:
  // A running mean along every row, or along every column.
  Plane Smeared(Vec2i along, int radius) const {
    Plane result = *this;
    const int length = along.x ? width_ : height_, lines = along.x ? height_ : width_;
    const int step = along.x ? 1 : width_, lineStep = along.x ? width_ : 1;
    // A division in 16-bit fixed point. It rounds down: at radius 2 a full window sums to 1275,
    // and 1275 * 13107 >> 16 is 254, not 255.
    const int share = (1 << 16) / (2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
      const uint8_t* from = &values_[line * lineStep];
      uint8_t* to = &result.values_[line * lineStep];
      int sum = 0;
      // Starts before the line to fill the window. Near both ends the missing pixels count as 0,
      // so the values fade there.
      for (int i = -radius; i < length; ++i) {
        if (i + radius < length) sum += from[(i + radius) * step];
        if (i > radius) sum -= from[(i - radius - 1) * step];
        if (i >= 0) to[i * step] = static_cast<uint8_t>(sum * share >> 16);
      }
    }
    return result;
  }

  int width_, height_;
  std::vector<uint8_t> values_;
};

}  // namespace

Image RailRelief(const Image& mask) {
  const Plane rail = Plane(mask).Blurred(kRoundness).Blurred(kRoundness);
  const Plane shadow = rail.Blurred(kShadowSoftness);
  Image relief(mask.Width(), mask.Height());
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      const int slope = rail.At(x + 1, y - 1) - rail.At(x - 1, y + 1);  // the light comes from the top left
      // Level ground is 128; higher values face the light and lower ones face away.
      const auto light = static_cast<uint8_t>(Clamp(128 + slope, 0, 255));
      // Reading further up, at y + kRailHeight, makes the copy appear that much lower.
      relief.Set(x, y, {rail.At(x, y), light, rail.At(x, y + kRailHeight), shadow.At(x - 1, y + kShadowDrop)});
    }
  }
  return relief;
}

}  // namespace Maze
