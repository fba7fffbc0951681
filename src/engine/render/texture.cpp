#include "engine/render/texture.hpp"

#include <GLES3/gl31.h>

#include <bit>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/packaged_picture.hpp"

namespace engine {
namespace {

struct Layout {
  GLenum storage, channels, type;
  size_t bytesPerTexel;
};

Layout LayoutOf(TextureFormat format) {
  constexpr Layout kLayouts[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
                                 {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
                                 {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8},
                                 {GL_R32F, GL_RED, GL_FLOAT, 4},
                                 {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16}};
  return kLayouts[static_cast<int>(format)];
}

}  // namespace

Texture::Texture(Image picture) : Texture(1, 1, TextureFormat::Rgba8) { SetPixels(std::move(picture)); }

Texture::Texture(int columns, int rows, TextureFormat texelFormat)
    : width(std::max(columns, 1)), height(std::max(rows, 1)), format(texelFormat) {}

TexturePtr Texture::From(Image picture) { return std::make_shared<Texture>(std::move(picture)); }

TexturePtr Texture::Lazy(int columns, int rows, std::function<Image()> maker) {
  auto texture = std::make_shared<Texture>(columns, rows, TextureFormat::Rgba8);
  texture->make = std::move(maker);
  return texture;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = From(Image(1, 1, kWhite));
  return white;
}

const Image& Texture::Pixels() {
  if (make) SetPixels(std::exchange(make, nullptr)());
  return image;
}

Image& Texture::Edit(int x, int y, int editWidth, int editHeight) {
  Pixels();
  const Vec2i size(image.Width(), image.Height());
  const Vec2i min = glm::clamp(Vec2i(x, y), Vec2i(0), size);
  const Vec2i max = glm::clamp(Vec2i(SaturatingAdd(x, editWidth), SaturatingAdd(y, editHeight)), min, size);
  if (min.x == max.x || min.y == max.y) return image;
  const bool isFirst = editMin == editMax;
  editMin = isFirst ? min : glm::min(editMin, min);
  editMax = isFirst ? max : glm::max(editMax, max);
  return image;
}

void Texture::SetPixels(Image picture) {
  make = nullptr;
  image = picture.Empty() ? Image(1, 1) : std::move(picture);
  if (image.Width() != width || image.Height() != height || format != TextureFormat::Rgba8) allocatedLevels = 0;
  width = image.Width();
  height = image.Height();
  format = TextureFormat::Rgba8;
  patches.clear();
  editMin = {0, 0};
  editMax = {width, height};
}

void Texture::Write(int x, int y, int patchWidth, int patchHeight, std::span<const uint8_t> bytes, int mipLevel) {
  if (patchWidth <= 0 || patchHeight <= 0) return;
  const size_t needed = LayoutOf(format).bytesPerTexel * patchWidth * patchHeight;
  if (mipLevel < 0 || mipLevel >= LevelCount() || x < 0 || y < 0 || x + patchWidth > width >> mipLevel ||
      y + patchHeight > height >> mipLevel || bytes.size() < needed) {
    throw std::out_of_range("a patch does not fit the texture " + name);
  }
  patches.push_back({x, y, patchWidth, patchHeight, mipLevel, {bytes.begin(), bytes.begin() + needed}});
}

unsigned Texture::Upload() {
  Pixels();
  if (allocatedLevels != LevelCount()) Allocate();
  if (editMin != editMax) UploadEdits();
  if (!patches.empty()) UploadPatches();
  if (applied != Sampling{filter, wrap}) ApplySampling();
  return gpu.Id();
}

int Texture::LevelCount() const {
  return Clamp(mipLevels, 1, static_cast<int>(std::bit_width(unsigned(std::max(width, height)))));
}

void Texture::Allocate() {
  const Layout layout = LayoutOf(format);
  gpu.Release();
  applied.reset();
  allocatedLevels = LevelCount();
  glBindTexture(GL_TEXTURE_2D, gpu.Id());
  glTexStorage2D(GL_TEXTURE_2D, allocatedLevels, layout.storage, width, height);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (image.Empty()) {
    const std::vector<uint8_t> zeros(layout.bytesPerTexel * width * height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, layout.channels, layout.type, zeros.data());
  } else {
    Edit();
  }
}

void Texture::UploadEdits() {
  if (image.Width() != width || image.Height() != height) {  // the picture was assigned through Edit
    SetPixels(std::exchange(image, {}));
    Allocate();
  }
  const Vec2i size = editMax - editMin;
  glBindTexture(GL_TEXTURE_2D, gpu.Id());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width);
  glTexSubImage2D(GL_TEXTURE_2D, 0, editMin.x, editMin.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &image.Pixels()[editMin.y * width + editMin.x]);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (allocatedLevels > 1) glGenerateMipmap(GL_TEXTURE_2D);
  editMin = editMax = {0, 0};
}

void Texture::UploadPatches() {
  const Layout layout = LayoutOf(format);
  glBindTexture(GL_TEXTURE_2D, gpu.Id());
  for (const Patch& patch : std::exchange(patches, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, patch.mipLevel, patch.x, patch.y, patch.width, patch.height, layout.channels,
                    layout.type, patch.bytes.data());
  }
}

void Texture::ApplySampling() {
  constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
  const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint minify = magnify;
  if (allocatedLevels > 1 && filter == TextureFilter::Bilinear) {
    // Blending two levels would double the software driver's work.
    minify = Graphics::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  }
  glBindTexture(GL_TEXTURE_2D, gpu.Id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
  applied = Sampling{filter, wrap};
}

TexturePtr LoadTexture(std::string_view path) {
  static std::map<std::string, TexturePtr, std::less<>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  const auto picture = PackagedPicture::Find(path);
  if (!picture) {
    Assets::ReportMissing("texture", path);
    return nullptr;
  }
  auto texture = Texture::Lazy(picture->size.x, picture->size.y, *picture);
  texture->name = path;
  texture->wrap = TextureWrap::Repeat;
  texture->mipLevels = Texture::kAllMipLevels;
  return loaded[texture->name] = texture;
}

}  // namespace engine
