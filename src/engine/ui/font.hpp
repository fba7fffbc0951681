#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/math.hpp"
#include "engine/render/resources.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

// The game's one typeface. Measures are in ems. Letters are drawn from an atlas of distance fields, so one picture of
// each serves every size and outline; only drawing makes them.
class Font {
 public:
  static constexpr int kAtlasSide = 1024;
  static constexpr int kTexelsPerEm = 48;
  static constexpr int kSpreadTexels = 10;
  // How far the field reaches beyond a letter's edge.
  static constexpr float kSpread = static_cast<float>(kSpreadTexels) / kTexelsPerEm;

  struct Glyph {
    Rect rect;  // from the letter's origin, the spread included; empty for a blank
    Rect uv;
  };

  // Throws when the font is not among the assets.
  static Font& Main();

  explicit Font(std::string fileBytes);

  float Advance(char32_t code);
  float CapHeight() const { return capHeight_; }

  const Glyph& GlyphOf(char32_t code);
  const TexturePtr& Atlas();
  const MaterialPtr& TextMaterial();

 private:
  Glyph Bake(char32_t code);

  std::string fileBytes_;
  std::shared_ptr<FT_LibraryRec_> library_;
  FT_FaceRec_* face_ = nullptr;  // the library's
  float capHeight_ = 0;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, Glyph> glyphs_;

  TexturePtr atlas_;
  MaterialPtr material_;
  Vec2i shelf_;  // where the next glyph goes
  int shelfHeight_ = 0;
};

}  // namespace engine
