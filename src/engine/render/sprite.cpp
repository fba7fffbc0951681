#include "engine/render/sprite.hpp"

#include <map>
#include <unordered_set>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/packaged_picture.hpp"
#include "engine/render/providers.hpp"
#include "engine/render/texture.hpp"

namespace engine {
namespace {

constexpr int kShapeSide = 100;  // one unit

// `point` is in -1..1.
float Coverage(Sprite::Shape shape, Vec2 point) {
  const auto inside = [](float depth) { return Clamp01(depth * kShapeSide / 3); };
  const float radius = Length(point);
  switch (shape) {
    case Sprite::Shape::Square: return 1;
    case Sprite::Shape::Disc: return inside(0.99f - radius);
    case Sprite::Shape::Glow: return SmoothStep(1, 0, radius);
    case Sprite::Shape::Ring: return inside(0.09f - std::abs(radius - 0.9f));
    case Sprite::Shape::Sparkle: {
      const float rays = inside(1 - std::pow(std::abs(point.x), 0.55f) - std::pow(std::abs(point.y), 0.55f));
      return std::max(rays, SmoothStep(0.45f, 0, radius * 1.4f));
    }
  }
  return 0;
}

Providers<Sprite>& SpriteProviders() {
  static Providers<Sprite> providers;
  return providers;
}

struct Loaded {
  SpritePtr sprite;
  bool isProvided = false;  // kept for good, as a provider may well count on
};

void ReleaseUnusedSprites();

void AddSpriteCache() {
  static const bool isCache = (Assets::AddCache(ReleaseUnusedSprites), true);
  (void)isCache;
}

// The lazy sprites that hold a picture made by their maker, which can be given back and made again. Never destroyed,
// as static sprites leave it while the program ends.
std::unordered_set<Sprite*>& MadeSprites() {
  static auto* made = new std::unordered_set<Sprite*>;
  AddSpriteCache();
  return *made;
}

std::map<std::string, Loaded, std::less<>>& LoadedSprites() {
  static std::map<std::string, Loaded, std::less<>> loaded;
  AddSpriteCache();
  return loaded;
}

// Every picture leaves its atlas page, as room on a page is never handed out again, and the pages go: what the scenes
// that stay still show is packed afresh, and tightly, when it is next drawn. A picture with a texture of its own gives
// it back when it was not drawn since the last release.
void ReleaseUnusedSprites() {
  std::erase_if(LoadedSprites(),
                [](const auto& entry) { return !entry.second.isProvided && entry.second.sprite.use_count() == 1; });
  for (Sprite* sprite : std::vector(MadeSprites().begin(), MadeSprites().end())) sprite->GiveBack();
  ReleaseUnusedAtlasPages();
}

// With no second copy in main memory.
TexturePtr TextureOf(const Image& picture) {
  const auto texture = std::make_shared<Texture>(picture.Width(), picture.Height(), TextureFormat::Rgba8);
  if (picture.Empty()) return texture;
  texture->Write(0, 0, picture.Width(), picture.Height(), {&picture.Pixels()[0].r, picture.Pixels().size_bytes()});
  return texture;
}

Rect InkedPart(const Image& picture) {
  constexpr int kBlur = 8;  // texels over which filtering spreads an edge, on the smallest mip level
  const Vec2i whole(picture.Width(), picture.Height());
  Vec2i min = whole, max(0);
  for (int y = 0; y < whole.y; ++y) {
    for (int x = 0; x < whole.x; ++x) {
      if (picture.Pixels()[y * whole.x + x].a == 0) continue;
      min = glm::min(min, Vec2i(x, y));
      max = glm::max(max, Vec2i(x, y) + 1);
    }
  }
  if (min.x >= max.x) return {};
  return Rect::FromCorners(Vec2(glm::max(min - kBlur, 0)) / Vec2(whole),
                           Vec2(glm::min(max + kBlur, whole)) / Vec2(whole));
}

SpritePtr FindPackaged(std::string_view path) {
  const auto picture = PackagedPicture::Find(path);
  if (!picture) return nullptr;
  SpritePtr sprite = Sprite::Lazy(picture->size, *picture);
  if (Assets::Find(path, {".meta"})) {
    const Data meta = Data::Parse(Assets::Read(path, ".meta").value_or(""), std::string(path) + ".meta");
    sprite->size /= meta["scale"].FloatIn(0.01f, 100);
    const Data border = meta["border"];
    if (border.IsPresent())
      sprite->border = {border[0].Float(), border[1].Float(), border[2].Float(), border[3].Float()};
  }
  return sprite;
}

}  // namespace

SpritePtr Sprite::From(TexturePtr texture) {
  return texture ? From(texture, Rect::FromCorners({0, 0}, texture->Size())) : nullptr;
}

SpritePtr Sprite::From(TexturePtr texture, Rect texels) {
  if (!texture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  sprite->size = texels.Size();
  sprite->region_ = {texture, texels.Min() / texture->Size(), texels.Max() / texture->Size()};
  return sprite;
}

SpritePtr Sprite::Lazy(Vec2 screenSize, std::function<Image()> maker) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = screenSize;
  sprite->make_ = std::move(maker);
  return sprite;
}

const SpritePtr& Sprite::Builtin(Shape shape) {
  static std::map<Shape, SpritePtr> shapes;
  SpritePtr& sprite = shapes[shape];
  if (!sprite) {
    sprite = Lazy(Vec2(kShapeSide), [shape] {
      return Image::Painted(kShapeSide, kShapeSide,
                            [&](Vec2 uv) { return kWhite.WithAlpha(Coverage(shape, uv * 2.f - 1.f)); });
    });
  }
  return sprite;
}

const Sprite::Region& Sprite::GetRegion() {
  lastDrawn_ = Assets::Releases();
  if (region_.texture) return region_;
  Image picture = ReadPixels();
  const auto core = FindPlainCore(picture, size, border);
  const Rect inked = InkedPart(picture);
  region_ = sharesAtlas ? PackIntoAtlas(std::move(picture)) : Region{TextureOf(picture)};
  region_.core = core;
  region_.inked = inked;
  if (make_) MadeSprites().insert(this);
  return region_;
}

// Only one that was made is listed, so that a static one that never was does not touch the list as the program ends.
Sprite::~Sprite() {
  if (make_ && region_.texture) MadeSprites().erase(this);
}

void Sprite::Unload() {
  // An atlas page has other holders.
  if (make_ && region_.texture.use_count() == 1) Forget();
}

void Sprite::GiveBack() {
  if (!make_ || !region_.texture) return;
  if (IsAtlasPage(region_.texture) || (lastDrawn_ != Assets::Releases() && region_.texture.use_count() == 1)) Forget();
}

void Sprite::Forget() {
  region_ = {};
  MadeSprites().erase(this);
}

Image Sprite::ReadPixels() const {
  if (make_) return make_();
  if (!region_.texture) return {};
  const Image& whole = region_.texture->Pixels();
  const Vec2i min = glm::round(region_.uvMin * region_.texture->Size());
  const Vec2i max = glm::round(region_.uvMax * region_.texture->Size());
  return whole.Cropped(min.x, min.y, max.x - min.x, max.y - min.y);
}

SpritePtr FindSprite(std::string_view path) {
  auto& loaded = LoadedSprites();
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second.sprite;

  SpritePtr sprite = SpriteProviders().Provide(path);
  const bool isProvided = sprite != nullptr;
  if (!sprite) sprite = FindPackaged(path);
  if (!sprite) return nullptr;
  if (sprite->name.empty()) sprite->name = path;
  return (loaded[std::string(path)] = {sprite, isProvided}).sprite;
}

SpritePtr LoadSprite(std::string_view path) {
  SpritePtr sprite = FindSprite(path);
  if (!sprite) Assets::ReportMissing("sprite", path);
  return sprite;
}

void UnloadUnusedSprites() {
  for (const auto& [path, loaded] : LoadedSprites()) {
    if (loaded.sprite.use_count() == 1) loaded.sprite->Unload();
  }
}

void RegisterSpriteProvider(std::string prefix, SpriteProvider provider) {
  SpriteProviders().Register(std::move(prefix), std::move(provider));
}

}  // namespace engine
