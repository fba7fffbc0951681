#pragma once

#include <span>
#include <vector>

#include "engine/render/image.hpp"

namespace hub {

using namespace engine;

inline constexpr int kPhotoSide = 1280;

// The picture in the middle of a square of kPhotoSide, turned upright if it is wider than high. `useScaler` first
// makes its longer side the square's. The margins show a blur of it, since a squeeze drags them into view.
Image ToSquareTexture(Image texture, bool useScaler);
// A quarter turn clockwise.
Image rotateTexture(const Image& texture);
std::vector<Color32> rotateTextureGrid(std::span<const Color32> pixels, int width, int height);

}  // namespace hub
