#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/render/plain_core.hpp"
#include "engine/render/resources.hpp"

namespace engine {

// The margins of a sliced picture, which keep their size while the middle stretches.
struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A picture for widgets, sprite renderers and particles. Its measures are in screen pixels, however finely it was
// baked. Small pictures share atlas pages, so that they draw together.
class Sprite {
 public:
  Sprite() = default;
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;
  ~Sprite();

  // Where the picture is to be sampled.
  struct Region {
    TexturePtr texture;
    Vec2 uvMin{0}, uvMax{1};
    std::optional<PlainCore> core = std::nullopt;
    Rect inked{0, 0, 1, 1};  // in shares of the picture: outside it all is clear
  };
  // White shapes that need no asset.
  enum class Shape { Square, Disc, Glow, Ring, Sparkle };

  // All of a texture, or a rectangle of it in texels. Later changes of the texture show.
  static SpritePtr From(TexturePtr texture);
  static SpritePtr From(TexturePtr texture, Rect texels);
  // `make` runs when the sprite is first drawn, and may itself draw. Its picture may have any resolution. Atlas room is
  // given back only when a scene loads alone, when every packed picture is packed again on its next draw: keep lazy
  // sprites, do not make them over and over.
  static SpritePtr Lazy(Vec2 size, std::function<Image()> make);
  static const SpritePtr& Builtin(Shape shape);
  static const SpritePtr& White() { return Builtin(Shape::Square); }

  std::string name;
  Vec2 size{0};
  Border border;
  Vec2 pivot{0.5f};           // for sprite renderers
  float pixelsPerUnit = 100;  // likewise
  // Off for one of hundreds that are seldom seen together: it gets a texture of its own, which can be given back.
  bool sharesAtlas = true;

  // For drawing: the first call decodes and packs the picture.
  const Region& GetRegion();
  // Where it was packed, or nothing if it has not been drawn since it was made or unloaded.
  const TexturePtr& PackedTexture() const { return region_.texture; }
  // Gives back a lazy sprite's own texture. It is made again when next drawn.
  void Unload();
  // For the release of the assets: a lazy sprite leaves its room on an atlas page, and its own texture if it was not
  // drawn since the last release. It is made again when next drawn.
  void GiveBack();
  // A copy of the picture, made anew on each call.
  Image ReadPixels() const;

 private:
  void Forget();

  Region region_;
  std::function<Image()> make_;
  int lastDrawn_ = 0;  // the count of the assets' releases then
};

// The packaged picture at `path` (no extension), shared. A missing or bad one is logged and gives nothing.
SpritePtr LoadSprite(std::string_view path);
// The same for a path that may well name nothing: no log.
SpritePtr FindSprite(std::string_view path);

// Unloads every sprite that was loaded by path and that nobody holds any more.
void UnloadUnusedSprites();

// Serves the paths that begin with `prefix`, before the packaged pictures. It gets the whole path, and gives null for
// one that it does not know. What it gives is kept.
using SpriteProvider = std::function<SpritePtr(std::string_view path)>;
void RegisterSpriteProvider(std::string prefix, SpriteProvider provider);

}  // namespace engine
