#pragma once

#include <functional>
#include <string>

#include "engine/render/gpu_object.hpp"
#include "engine/render/image.hpp"
#include "engine/render/resources.hpp"

namespace engine {

// The float formats are for render textures. RFloat and RgbaFloat suit compute kernels.
enum class TextureFormat { Rgba8, R8, RgbaHalf, RFloat, RgbaFloat };
enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat, Mirror };

// A picture that shaders sample. Changes show at the next draw, which uploads only what changed.
class Texture {
 public:
  static constexpr int kAllMipLevels = 16;

  // Readable and writable.
  explicit Texture(Image image);
  // Write-only: clear at first, filled through Write, with no copy kept in main memory.
  Texture(int width, int height, TextureFormat format);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  virtual ~Texture() = default;

  static TexturePtr From(Image image);
  // Readable; `make` runs when the pixels are first needed, and may itself draw.
  static TexturePtr Lazy(int width, int height, std::function<Image()> make);
  static const TexturePtr& White();

  std::string name;
  TextureFilter filter = TextureFilter::Bilinear;
  TextureWrap wrap = TextureWrap::Clamp;
  int mipLevels = 1;        // more, for a texture that is drawn much smaller than it is
  bool keepsPixels = true;  // off: the copy in main memory goes once it is uploaded, and the texture is write-only

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(width_, height_); }
  TextureFormat Format() const { return format_; }

  // Empty for a write-only texture.
  const Image& Pixels();
  Color GetPixel(int x, int y) { return Pixels().Get(x, y).ToColor(); }
  void SetPixel(int x, int y, Color32 color) { Edit(x, y, 1, 1).Set(x, y, color); }
  // The whole picture, to be changed within the given rectangle, or anywhere.
  Image& Edit(int x, int y, int editWidth, int editHeight);
  Image& Edit() { return Edit(0, 0, width_, height_); }
  // Replaces the picture, and with it the size.
  void SetPixels(Image image);
  void Resize(int newWidth, int newHeight) { SetPixels(Pixels().Resized(newWidth, newHeight)); }

  // Fills a rectangle of a write-only texture from tightly packed rows, the bottom one first. A patch that reaches
  // outside throws.
  void Write(int x, int y, int patchWidth, int patchHeight, std::span<const uint8_t> bytes, int mipLevel = 0);

  // For the renderer: brings the driver's copy up to date and gives its name.
  unsigned Upload();
  // A lazy texture that was not changed, and not drawn since the assets were last released, gives back its pixels and
  // the driver's copy. They are made again when next needed.
  void GiveBackIfIdle();
  void BindAsImage(int binding);  // for a kernel to write

 private:
  struct Patch {
    int x, y, width, height, mipLevel;
    std::vector<uint8_t> bytes;
  };
  struct Sampling {
    TextureFilter filter;
    TextureWrap wrap;
    bool operator==(const Sampling&) const = default;
  };

  int LevelCount() const;
  void Allocate();
  void UploadEdits();
  void UploadPatches();
  void ApplySampling();

  int width_, height_;
  TextureFormat format_;
  Image image_;
  std::function<Image()> make_;
  std::function<Image()> remake_;  // while the pixels are still what it made
  int lastUpload_ = 0;             // the count of the assets' releases then
  Vec2i editMin_{0}, editMax_{0};
  std::vector<Patch> patches_;
  GpuObject gpu_{GpuObject::Kind::Texture};
  int allocatedLevels_ = 0;
  std::optional<Sampling> applied_;
};

// The packaged picture at `path` (no extension): shared, readable, repeating, with mipmaps, and decoded when first
// needed. A missing or bad one is logged and gives nothing.
TexturePtr LoadTexture(std::string_view path);

}  // namespace engine
