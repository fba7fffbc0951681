/*
 * Keeps a texture's pending changes in main memory and brings them to the GPU when it is asked
 * for. Edit and SetPixels mark a rectangle of the picture as changed, Write queues raw patches,
 * and Upload then makes a lazy picture, allocates storage, sends both kinds of change and sets the
 * sampling. A lazy texture that was not changed since it was made keeps its maker, so
 * GiveBackIfIdle can drop its storage and have it made again. LoadTexture shares such textures by
 * path.
 */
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
  // Indexed by the value of TextureFormat, so the rows must stay in the order of that enum.
  constexpr Layout kLayouts[] = {{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4},
                                 {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1},
                                 {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8},
                                 {GL_R32F, GL_RED, GL_FLOAT, 4},
                                 {GL_RGBA32F, GL_RGBA, GL_FLOAT, 16}};
  return kLayouts[static_cast<int>(format)];
}

// Of the bound texture, each the mean of the one before. Left to itself, the software driver would first spend a tenth
// of a second on compiling a program for this.
void UploadSmallerLevels(const Image& larger, int level, int levelCount) {
  if (level == levelCount) return;
  // Rounded down but at least 1, as GL sizes its levels: 5 by 1 is followed by 2 by 1.
  Image half(std::max(larger.Width() / 2, 1), std::max(larger.Height() / 2, 1));
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      // Starting at 2 makes the division by 4 round to the nearest: a sum of 3 gives 5 / 4 = 1,
      // not 0.
      glm::ivec4 sum(2);
      for (int corner = 0; corner < 4; ++corner) {
        const Color32 pixel = larger.Get(2 * x + corner % 2, 2 * y + corner / 2);
        sum += glm::ivec4(pixel.r, pixel.g, pixel.b, pixel.a);
      }
      half.Set(x, y, Color32(sum.r / 4, sum.g / 4, sum.b / 4, sum.a / 4));
    }
  }
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, half.Width(), half.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  half.Pixels().data());
  UploadSmallerLevels(half, level + 1, levelCount);
}

}  // namespace

// The size of 1 by 1 is only a start, as SetPixels takes over that of the picture.
Texture::Texture(Image picture) : Texture(1, 1, TextureFormat::Rgba8) { SetPixels(std::move(picture)); }

Texture::Texture(int columns, int rows, TextureFormat texelFormat)
    : width_(std::max(columns, 1)), height_(std::max(rows, 1)), format_(texelFormat) {}

TexturePtr Texture::From(Image picture) { return std::make_shared<Texture>(std::move(picture)); }

// The given size holds until the maker has run; then the picture's own replaces it.
TexturePtr Texture::Lazy(int columns, int rows, std::function<Image()> maker) {
  auto texture = std::make_shared<Texture>(columns, rows, TextureFormat::Rgba8);
  texture->make_ = std::move(maker);
  return texture;
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = From(Image(1, 1, kWhite));
  return white;
}

const Image& Texture::Pixels() {
  if (make_) {
    // Taken out before it runs, and put into remake_ only after SetPixels, which clears both
    // makers.
    std::function<Image()> maker = std::exchange(make_, nullptr);
    SetPixels(maker());
    remake_ = std::move(maker);
  }
  return image_;
}

void Texture::GiveBackIfIdle() {
  // Without remake_ the content could not be made again. An upload at the current release count
  // means that the texture is still in use.
  if (!remake_ || lastUpload_ == Assets::Releases()) return;
  make_ = std::exchange(remake_, nullptr);
  image_ = {};
  editMin_ = editMax_ = {0, 0};
  gpu_.Release();
  // Zero levels make the next Upload allocate; the new GL object also starts with default
  // sampling, so applied_ must be forgotten.
  allocatedLevels_ = 0;
  applied_.reset();
}

Image& Texture::Edit(int x, int y, int editWidth, int editHeight) {
  Pixels();
  // The maker could not bring back what the caller is about to change.
  remake_ = nullptr;
  const Vec2i size(image_.Width(), image_.Height());
  const Vec2i min = glm::clamp(Vec2i(x, y), Vec2i(0), size);
  // The saturating sum lets a huge width mean "up to the edge" without overflow. An x of -3 with a
  // width of 5 leaves columns 0 and 1.
  const Vec2i max = glm::clamp(Vec2i(SaturatingAdd(x, editWidth), SaturatingAdd(y, editHeight)), min, size);
  if (min.x == max.x || min.y == max.y) return image_;
  // Equal corners mean that nothing is pending. Otherwise the box grows around both edits: 2 by 2
  // at (0, 0) and at (10, 10) give 12 by 12 to upload.
  const bool isFirst = editMin_ == editMax_;
  editMin_ = isFirst ? min : glm::min(editMin_, min);
  editMax_ = isFirst ? max : glm::max(editMax_, max);
  return image_;
}

void Texture::SetPixels(Image picture) {
  make_ = remake_ = nullptr;
  image_ = picture.Empty() ? Image(1, 1) : std::move(picture);
  // Storage from glTexStorage2D cannot change its size or format, so it is replaced; for a picture
  // of the same size it is used again.
  if (image_.Width() != width_ || image_.Height() != height_ || format_ != TextureFormat::Rgba8) allocatedLevels_ = 0;
  width_ = image_.Width();
  height_ = image_.Height();
  format_ = TextureFormat::Rgba8;
  // Patches queued earlier belong to the picture that is being replaced.
  patches_.clear();
  editMin_ = {0, 0};
  editMax_ = {width_, height_};
}

void Texture::Write(int x, int y, int patchWidth, int patchHeight, std::span<const uint8_t> bytes, int mipLevel) {
  if (patchWidth <= 0 || patchHeight <= 0) return;
  const size_t needed = LayoutOf(format_).bytesPerTexel * patchWidth * patchHeight;
  if (mipLevel < 0 || mipLevel >= LevelCount() || x < 0 || y < 0 || x + patchWidth > width_ >> mipLevel ||
      y + patchHeight > height_ >> mipLevel || bytes.size() < needed) {
    throw std::out_of_range("a patch does not fit the texture " + name);
  }
  remake_ = nullptr;
  // The bytes are copied, so the caller's buffer may go at once. Those beyond the needed count are
  // ignored.
  patches_.push_back({x, y, patchWidth, patchHeight, mipLevel, {bytes.begin(), bytes.begin() + needed}});
}

unsigned Texture::Upload() {
  lastUpload_ = Assets::Releases();
  // Comes before the allocation, as the maker's picture may change the size and with it the number
  // of levels.
  Pixels();
  if (allocatedLevels_ != LevelCount()) Allocate();
  if (editMin_ != editMax_) UploadEdits();
  // Only after UploadEdits has read it may the copy in main memory go.
  if (!keepsPixels && !image_.Empty()) image_ = {};
  // After the edits, so that patches land on top of them.
  if (!patches_.empty()) UploadPatches();
  if (applied_ != Sampling{filter, wrap}) ApplySampling();
  return gpu_.Id();
}

void Texture::BindAsImage(int binding) {
  // Upload runs first, so that there is storage to bind; GLES takes only textures of immutable
  // storage here.
  glBindImageTexture(binding, Upload(), 0, false, 0, GL_WRITE_ONLY, LayoutOf(format_).storage);
}

int Texture::LevelCount() const {
  // The bit width of the longer side counts the levels down to 1: 256 gives 9, and 100 gives 7
  // (100, 50, 25, 12, 6, 3, 1).
  return Clamp(mipLevels, 1, static_cast<int>(std::bit_width(unsigned(std::max(width_, height_)))));
}

void Texture::Allocate() {
  const Layout layout = LayoutOf(format_);
  // Immutable storage calls for a new GL object.
  gpu_.Release();
  applied_.reset();
  allocatedLevels_ = LevelCount();
  glBindTexture(GL_TEXTURE_2D, gpu_.Id());
  glTexStorage2D(GL_TEXTURE_2D, allocatedLevels_, layout.storage, width_, height_);
  // Rows are packed without padding. With GL's default of 4, one-byte texels in a row of, say, 5
  // would be read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // New storage has undefined content, so without a picture level 0 is cleared.
  if (image_.Empty()) {
    // In strips: the heap would keep the room for a whole page of zeros.
    constexpr int kStripRows = 64;
    const std::vector<uint8_t> zeros(layout.bytesPerTexel * width_ * kStripRows);
    for (int y = 0; y < height_; y += kStripRows) {
      const int rows = std::min(kStripRows, height_ - y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, layout.channels, layout.type, zeros.data());
    }
  } else {
    // The new storage holds nothing of the picture yet, so all of it counts as edited.
    editMin_ = {0, 0};
    editMax_ = {width_, height_};
  }
}

void Texture::UploadEdits() {
  if (image_.Width() != width_ || image_.Height() != height_) {  // the picture was assigned through Edit
    SetPixels(std::exchange(image_, {}));
    Allocate();
  }
  const Vec2i size = editMax_ - editMin_;
  glBindTexture(GL_TEXTURE_2D, gpu_.Id());
  // The edited box may be narrower than the picture, so GL must step by whole picture rows from
  // the box's first texel.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, editMin_.x, editMin_.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  &image_.Pixels()[editMin_.y * width_ + editMin_.x]);
  // Back to tight rows before the smaller levels and the patches go up, which are packed to their
  // own width.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Built anew from the whole picture, however small the edit.
  if (allocatedLevels_ > 1) UploadSmallerLevels(image_, 1, allocatedLevels_);
  editMin_ = editMax_ = {0, 0};
}

void Texture::UploadPatches() {
  const Layout layout = LayoutOf(format_);
  glBindTexture(GL_TEXTURE_2D, gpu_.Id());
  // In the order of the writes, so the later of two overlapping patches wins. A patch changes its
  // own level alone; no smaller ones are derived from it.
  for (const Patch& patch : std::exchange(patches_, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, patch.mipLevel, patch.x, patch.y, patch.width, patch.height, layout.channels,
                    layout.type, patch.bytes.data());
  }
}

void Texture::ApplySampling() {
  // In the order of TextureWrap, whose value is the index.
  constexpr GLint kWraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
  const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  GLint minify = magnify;
  // With one level, or with point filtering, minifying does not use mip levels at all.
  if (allocatedLevels_ > 1 && filter == TextureFilter::Bilinear) {
    // Blending two levels would double the software driver's work.
    minify = Graphics::IsSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  }
  glBindTexture(GL_TEXTURE_2D, gpu_.Id());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, kWraps[static_cast<int>(wrap)]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, kWraps[static_cast<int>(wrap)]);
  applied_ = Sampling{filter, wrap};
}

TexturePtr LoadTexture(std::string_view path) {
  static std::map<std::string, TexturePtr, std::less<>> loaded;
  static const bool isCache = (Assets::AddCache([] {
                                 // A count of 1 means that only this map holds the texture. Those
                                 // still held elsewhere stay listed, but may give back their
                                 // storage.
                                 std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
                                 for (const auto& [name, texture] : loaded) texture->GiveBackIfIdle();
                               }),
                               true);
  (void)isCache;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

  const auto picture = PackagedPicture::Find(path);
  if (!picture) {
    // A miss is not remembered, so each further call looks again and reports again.
    Assets::ReportMissing("texture", path);
    return nullptr;
  }
  // Only the size is needed here; the maker runs at the first Pixels, Edit or Upload.
  auto texture = Texture::Lazy(picture->size.x, picture->size.y, *picture);
  texture->name = path;
  texture->wrap = TextureWrap::Repeat;
  texture->mipLevels = Texture::kAllMipLevels;
  return loaded[texture->name] = texture;
}

}  // namespace engine
