/*
 * Makes a picture of any shape into an opaque square. ToSquareTexture lays it on white, scales it
 * if asked, turns it if it is wide, and pastes it over a blurred copy of itself.
 */
#include "hub/photo/square_picture.hpp"

namespace hub {
namespace {

constexpr int kBlurSide = 12;

// The slime has no use for alpha, and would show whatever colour a clear pixel happens to hide.
void LayOnWhite(Image& picture) {
  for (Color32& pixel : picture.Pixels()) {
    if (pixel.a < 255) pixel = Lerp(kWhite, pixel.ToColor().WithAlpha(1), pixel.a / 255.0f);
  }
}

}  // namespace

Image ToSquareTexture(Image texture, bool useScaler) {
  LayOnWhite(texture);
  if (useScaler) {
    const int longer = std::max(texture.Width(), texture.Height());
    // 1920 by 1080 becomes 1280 by 720; the floor of 1 keeps a very thin picture from losing a
    // side.
    const auto scaled = [&](int side) { return std::max(1, side * kPhotoSide / longer); };
    texture = texture.Resized(scaled(texture.Width()), scaled(texture.Height()));
  }
  if (texture.Height() < texture.Width()) texture = rotateTexture(texture);
  // Shrinking to 12 pixels and growing back makes the blur. It follows the turn, so the margins
  // match the picture.
  Image square = texture.Resized(kBlurSide, kBlurSide).Resized(kPhotoSide, kPhotoSide);
  square.Paste(texture, (kPhotoSide - texture.Width()) / 2, (kPhotoSide - texture.Height()) / 2);
  return square;
}

Image rotateTexture(const Image& texture) {
  Image turned(texture.Height(), texture.Width());
  std::ranges::copy(rotateTextureGrid(texture.Pixels(), texture.Width(), texture.Height()), turned.Pixels().begin());
  return turned;
}

std::vector<Color32> rotateTextureGrid(std::span<const Color32> pixels, int width, int height) {
  std::vector<Color32> turned(pixels.size());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      // In a 3 by 2 picture, pixel 0 goes to 2 * (3 - 1 - 0) + 0 = 4, the start of the last row.
      turned[height * (width - 1 - column) + row] = pixels[row * width + column];
    }
  }
  return turned;
}

}  // namespace hub
