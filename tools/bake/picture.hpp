#pragma once

#include <array>
#include <cstdint>

#include "job.hpp"

namespace bake {

// Pictures drawn for the 720-wide screen are sharp in a window 1080 wide.
constexpr double kStandardScale = 1.5;

// How a picture sits on the screen.
struct PictureMeta {
  double scale = kStandardScale;
  std::array<double, 4> border{};  // Left, bottom, right, top, in screen pixels.
};

// Adds the job for a PNG and the one for the ".meta" beside it.
void AddPicture(Jobs& jobs, Job png, const PictureMeta& meta);

// A square picture with straight alpha, rows from the top.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;

  explicit Bitmap(int side) : size(side), pixels(static_cast<size_t>(side * side)) {}
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y * size + x)]; }
  std::string EncodePng() const;

  int size;
  std::vector<Pixel> pixels;
};

}  // namespace bake
