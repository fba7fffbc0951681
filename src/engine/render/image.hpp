#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/color32.hpp"

namespace engine {

// Pixels in main memory, with straight alpha. Row 0 is the bottom one.
class Image {
 public:
  // Larger pictures are refused before they are decoded.
  static constexpr int kMaxSide = 16384;
  static constexpr int64_t kMaxPixels = 64'000'000;

  Image() = default;
  Image(int width, int height, Color32 fill = {});

  // PNG or JPEG. What does not decode, or is too large, gives nothing and an error with `name`.
  static std::optional<Image> Decode(std::string_view bytes, std::string_view name = "picture");
  static std::optional<Image> Load(const std::filesystem::path& file);

  // The size alone, which takes only the start of the file.
  static std::optional<Vec2i> Measure(const std::filesystem::path& file);

  // A picture whose pixels are `paint(uv)`, a Color for each pixel's centre in 0..1.
  template <class Paint>
  static Image Painted(int width, int height, Paint paint) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) image.Set(x, y, paint(Vec2((x + 0.5f) / width, (y + 0.5f) / height)));
    return image;
  }

  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = 90) const;
  // JPEG for ".jpg" and ".jpeg", else PNG. Makes the folder; never leaves half a file.
  [[nodiscard]] bool Save(const std::filesystem::path& file) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::span<Color32> Pixels() { return pixels_; }
  std::span<const Color32> Pixels() const { return pixels_; }

  // Reading outside gives the nearest edge pixel; writing outside does nothing.
  Color32 Get(int x, int y) const {
    if (Empty()) return {};
    return pixels_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
  }
  void Set(int x, int y, Color32 color) {
    if (Contains(x, y)) pixels_[y * width_ + x] = color;
  }
  Color Sample(Vec2 uv) const;  // bilinear

  void Fill(Color32 color);
  void Paste(const Image& source, int x, int y);  // replaces, does not blend
  Image Cropped(int x, int y, int cropWidth, int cropHeight) const;
  Image Resized(int newWidth,
                int newHeight) const;  // bilinear; averages when it shrinks
  // Gives clear black pixels a visible neighbour's colour, so that filtering leaves no dark rim.
  void BleedEdges();

 private:
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
