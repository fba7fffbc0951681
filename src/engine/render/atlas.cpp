#include "engine/render/atlas.hpp"

#include <stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <list>

#include "engine/render/texture.hpp"

namespace engine {
namespace {

// The first page takes what every screen shows; the later ones are smaller, since a fresh page costs the driver a pass
// over all of its room, and a game that opens is waiting for it.
constexpr int kPageSide = 2048, kLaterPageSide = 1024;
constexpr int kLargestPacked = 600;
constexpr int kMipLevels = 3;
// Room is handed out in blocks that are one texel of the last mip level. A margin of one block, which repeats the
// picture's edge, keeps neighbours apart on every level.
constexpr int kBlock = 1 << (kMipLevels - 1);
constexpr int kBlocksAcross = kPageSide / kBlock;

class Page {
 public:
  explicit Page(int side) : texture(std::make_shared<Texture>(side, side, TextureFormat::Rgba8)) {
    texture->name = "atlas";
    texture->mipLevels = kMipLevels;
    Empty();
  }
  Page(const Page&) = delete;

  // All of its room is free again, while the texture stays as it is.
  void Empty() {
    const int blocks = texture->Width() / kBlock;
    stbrp_init_target(&packer_, blocks, blocks, nodes_.data(), blocks);
  }

  std::optional<Vec2i> Reserve(Vec2i blocks) {
    stbrp_rect room{};
    room.w = blocks.x;
    room.h = blocks.y;
    if (!stbrp_pack_rects(&packer_, &room, 1)) return std::nullopt;
    return Vec2i(room.x, room.y) * kBlock;
  }

  const TexturePtr texture;

 private:
  stbrp_context packer_;
  std::array<stbrp_node, kBlocksAcross> nodes_;
};

// Colours count by their alpha, so that what cannot be seen tints nothing.
Image Halved(const Image& image) {
  Image half(image.Width() / 2, image.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      Vec3 sum;
      int weights = 0, alpha = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const Color32 pixel = image.Get(2 * x + corner % 2, 2 * y + corner / 2);
        const int weight = 8 * pixel.a + 1;
        sum += Vec3(pixel.r, pixel.g, pixel.b) * float(weight);
        weights += weight;
        alpha += pixel.a;
      }
      const Vec3 mean = sum / float(weights) + 0.5f;
      half.Set(x, y, Color32(mean.r, mean.g, mean.b, (alpha + 2) / 4));
    }
  }
  return half;
}

Sprite::Region Place(const Image& image, const TexturePtr& page, Vec2i corner, Vec2i blocks) {
  Image level = image.Cropped(-kBlock, -kBlock, blocks.x * kBlock, blocks.y * kBlock);
  for (int mip = 0; mip < kMipLevels; ++mip) {
    if (mip > 0) level = Halved(level);
    page->Write(corner.x >> mip, corner.y >> mip, level.Width(), level.Height(),
                {&level.Pixels()[0].r, level.Pixels().size_bytes()}, mip);
  }
  const Vec2 min = corner + kBlock;
  const float side = page->Width();
  return {page, min / side, (min + Vec2(image.Width(), image.Height())) / side};
}

std::list<Page>& Pages() {
  static std::list<Page> pages;
  return pages;
}

}  // namespace

Sprite::Region PackIntoAtlas(Image image) {
  if (std::max(image.Width(), image.Height()) > kLargestPacked) {
    const TexturePtr own = Texture::From(std::move(image));
    own->mipLevels = kMipLevels;
    return {own};
  }
  std::list<Page>& pages = Pages();
  const Vec2i blocks = (Vec2i(image.Width(), image.Height()) + kBlock - 1) / kBlock + 2;
  for (Page& page : pages) {
    if (const auto corner = page.Reserve(blocks)) return Place(image, page.texture, *corner, blocks);
  }
  Page& fresh = pages.emplace_back(pages.empty() ? kPageSide : kLaterPageSide);
  return Place(image, fresh.texture, fresh.Reserve(blocks).value(), blocks);
}

bool IsAtlasPage(const TexturePtr& texture) {
  return std::ranges::any_of(Pages(), [&](const Page& page) { return page.texture == texture; });
}

// One page that nothing holds stays, emptied, for what is packed next: a fresh page would cost the driver a large block
// each time, and it does not always give the last one back at once.
void ReleaseUnusedAtlasPages() {
  std::list<Page>& pages = Pages();
  const auto isUnheld = [](const Page& page) { return page.texture.use_count() == 1; };
  const auto spare = std::ranges::find_if(pages, isUnheld);
  if (spare == pages.end()) return;
  spare->Empty();
  pages.splice(pages.begin(), pages, spare);
  pages.remove_if([&](const Page& page) { return &page != &pages.front() && isUnheld(page); });
}

}  // namespace engine
