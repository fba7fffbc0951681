/*
 * Reads, writes and reworks pictures held as rows of four-byte pixels, the bottom row first. Files
 * and the codec library have the top row first, so decoding and encoding each turn the rows over
 * on the way. Input is checked in steps, by signature, then by the size in the header, and only
 * then decoded. Failures are logged and come back as an empty optional, while an empty picture
 * encodes to no bytes.
 */
#include "engine/render/image.hpp"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int kChannels = 4;

bool IsSensibleSize(Vec2i size, std::string_view name) {
  // The product is taken in 64 bits, as two large sides could overflow an int before they are
  // compared.
  if (size.x <= Image::kMaxSide && size.y <= Image::kMaxSide && int64_t{size.x} * size.y <= Image::kMaxPixels) {
    return true;
  }
  Log::Error("{} is too large: {} x {}", name, size.x, size.y);
  return false;
}

std::nullopt_t RefuseUndecodable(std::string_view name) {
  Log::Error("{} is not a readable PNG or JPEG picture", name);
  return std::nullopt;
}

// Files have their top row first.
void CopyRowsReversed(const void* from, void* to, int width, int height) {
  const size_t row = size_t(width) * kChannels;
  for (int y = 0; y < height; ++y) {
    // With three rows, row 0 takes row 2, row 1 itself and row 2 row 0. Doing it twice restores
    // the picture, so one function serves both directions. The two buffers must not overlap.
    std::memcpy(static_cast<char*>(to) + y * row, static_cast<const char*>(from) + (height - 1 - y) * row, row);
  }
}

std::vector<Color32> TopRowFirst(const Image& image) {
  std::vector<Color32> rows(image.Pixels().size());
  CopyRowsReversed(image.Pixels().data(), rows.data(), image.Width(), image.Height());
  return rows;
}

// The encoder hands over its output in pieces, and `text` is the string that collects them.
void AppendBytes(void* text, void* bytes, int count) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
}

}  // namespace

// Negative sides count as 0 and give an empty picture. `pixels_` is sized from the other two
// members, so they must be declared before it.
Image::Image(int columns, int rows, Color32 fill)
    : width_(std::max(columns, 0)), height_(std::max(rows, 0)), pixels_(size_t(width_) * height_, fill) {}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view name) {
  // The decoder knows more formats, some with no signature at all, which would let noise pass for a picture.
  const bool isKnownFormat = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
  // The decoder takes the length as an int.
  if (!isKnownFormat || bytes.size() > INT_MAX) return RefuseUndecodable(name);
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  Vec2i size;
  int channels = 0;
  // Reads only the header, so an oversized picture is turned away before memory is taken for its
  // pixels.
  if (!stbi_info_from_memory(data, bytes.size(), &size.x, &size.y, &channels)) return RefuseUndecodable(name);
  if (!IsSensibleSize(size, name)) return std::nullopt;

  // Asks for four channels whatever the file has; `channels` still receives the file's own count.
  // The pointer frees the decoder's buffer on every way out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, bytes.size(), &size.x, &size.y, &channels, kChannels), stbi_image_free);
  if (!decoded) return RefuseUndecodable(name);
  Image image(size.x, size.y);
  CopyRowsReversed(decoded.get(), image.pixels_.data(), size.x, size.y);
  return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  // A file that cannot be read is reported just like one that cannot be decoded.
  return bytes ? Decode(*bytes, file.string()) : RefuseUndecodable(file.string());
}

std::optional<Vec2i> Image::Measure(const std::filesystem::path& file) {
  Vec2i size;
  int channels = 0;
  if (!stbi_info(file.c_str(), &size.x, &size.y, &channels)) return RefuseUndecodable(file.string());
  return IsSensibleSize(size, file.string()) ? std::optional(size) : std::nullopt;
}

std::string Image::EncodePng() const {
  std::string bytes;
  // The last 0 is the stride, which tells the library that rows follow each other without gaps.
  if (!Empty()) stbi_write_png_to_func(AppendBytes, &bytes, width_, height_, kChannels, TopRowFirst(*this).data(), 0);
  return bytes;
}

std::string Image::EncodeJpeg(int quality) const {
  std::string bytes;
  if (Empty()) return bytes;
  stbi_write_jpg_to_func(AppendBytes, &bytes, width_, height_, kChannels, TopRowFirst(*this).data(), quality);
  return bytes;
}

bool Image::Save(const std::filesystem::path& file) const {
  // Any other extension, or none, gives a PNG.
  const bool isJpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
  const std::string bytes = isJpeg ? EncodeJpeg() : EncodePng();
  // An empty picture has no bytes: nothing is written, and the result is false.
  return !bytes.empty() && WriteFile(file, bytes);
}

Color Image::Sample(Vec2 uv) const {
  // Pixel centres lie at halves, hence the 0.5. In a picture 4 wide, u = 0.5 gives 1.5, an even
  // mix of pixels 1 and 2. At the borders this reaches one pixel outside: u = 0 gives x = -1, and
  // u = 1 makes x + 1 equal 4.
  const Vec2 at = glm::clamp(uv, 0.f, 1.f) * Vec2(width_, height_) - 0.5f;
  const int x = FloorToInt(at.x), y = FloorToInt(at.y);
  const auto row = [&](int line) { return Lerp(Get(x, line).ToColor(), Get(x + 1, line).ToColor(), at.x - x); };
  return Lerp(row(y), row(y + 1), at.y - y);
}

void Image::Fill(Color32 color) { std::ranges::fill(pixels_, color); }

// Replaces pixels with their alpha and does not blend.
void Image::Paste(const Image& source, int x, int y) {
  for (int row = 0; row < source.height_; ++row) {
    for (int column = 0; column < source.width_; ++column) Set(x + column, y + row, source.Get(column, row));
  }
}

Image Image::Cropped(int x, int y, int cropWidth, int cropHeight) const {
  Image part(cropWidth, cropHeight);
  for (int row = 0; row < cropHeight; ++row) {
    for (int column = 0; column < cropWidth; ++column) part.Set(column, row, Get(x + column, y + row));
  }
  return part;
}

Image Image::Resized(int newWidth, int newHeight) const {
  Image resized(newWidth, newHeight);
  // Leaves before `pixels_[0]` is touched, which neither picture would have if empty. Enlarging an
  // empty picture gives one of the new size in the default fill.
  if (Empty() || resized.Empty()) return resized;
  constexpr int kAlphaChannel = 3;
  // The library's triangle filter aborts on many shrinking ratios (72 to 47 pixels, say): a side that shrinks is
  // averaged by boxes instead, and one that grows keeps the triangle.
  const auto filter = [](int from, int to) { return to < from ? STBIR_FILTER_BOX : STBIR_FILTER_TRIANGLE; };
  // Naming the alpha channel makes the library weigh colours by alpha, so clear pixels do not tint
  // their neighbours. Each direction has its own filter: 100 x 50 to 50 x 100 uses boxes across
  // and the triangle upwards.
  stbir_resize(&pixels_[0].r, width_, height_, 0, &resized.pixels_[0].r, newWidth, newHeight, 0, STBIR_TYPE_UINT8,
               kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_EDGE_CLAMP, filter(width_, newWidth),
               filter(height_, newHeight), STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

// Gives empty pixels the colour of a near filled one but leaves them at alpha 0, so that filtering
// and smaller copies do not mix the empty colour into the edges. `distances` holds the steps to
// the colour's source, along rows and columns.
void Image::BleedEdges() {
  constexpr uint8_t kReach = 12;  // texels, which is enough for three halvings
  std::vector<uint8_t> distances(pixels_.size());
  std::ranges::transform(pixels_, distances.begin(), [](Color32 pixel) { return pixel == Color32() ? kReach : 0; });
  const auto take = [&](size_t to, size_t from) {
    // Only a shorter way wins. Filled pixels are at 0 and so never change, and a pixel at distance
    // 11 passes nothing on, as 12 is not below the starting value.
    if (distances[from] + 1 >= distances[to]) return;
    distances[to] = distances[from] + 1;
    pixels_[to] = {pixels_[from].r, pixels_[from].g, pixels_[from].b, 0};
  };
  // One sweep carries colours up and right, a second down and left.
  for (int y = 0; y < height_; ++y) {
    for (int x = 0, i = y * width_; x < width_; ++x, ++i) {
      if (x > 0) take(i, i - 1);
      if (y > 0) take(i, i - width_);
    }
  }
  // In a row A, empty, empty, B the first sweep gives both gaps A's colour, at distances 1 and 2.
  // This one gives the second gap B's, at distance 1, and leaves the first as it is.
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = width_ - 1, i = y * width_ + x; x >= 0; --x, --i) {
      if (x + 1 < width_) take(i, i + 1);
      if (y + 1 < height_) take(i, i + width_);
    }
  }
}

}  // namespace engine
