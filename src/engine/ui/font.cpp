/*
 * Reads a typeface through FreeType and supplies advances and glyph pictures, each worked out once
 * per letter and cached. GlyphOf calls Bake, which renders the letter larger than needed, turns it
 * into a distance field and packs that into the atlas shelf by shelf. The atlas and material are
 * made on first use. Each load overwrites the face's one glyph slot, so its values are read before
 * the next load.
 */
#include "engine/ui/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/assets/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/distance_field.hpp"

namespace engine {
namespace {

constexpr int kOversampling = 3;
constexpr int kMargin = Font::kSpreadTexels * kOversampling;

// With room for the spread all round, and the bottom row first.
GreyMap Padded(const FT_Bitmap& bitmap) {
  // Rounds up to whole blocks, as DistanceField drops the rest: a side of 20 becomes 80 with its
  // margins, then 81.
  const auto padded = [](int side) { return (side + 2 * kMargin + kOversampling - 1) / kOversampling * kOversampling; };
  const int width = bitmap.width, rows = bitmap.rows;
  GreyMap map{padded(width), padded(rows), {}};
  map.pixels.resize(map.width * map.height);
  for (int row = 0; row < rows; ++row) {
    // The pixels added by rounding fall at the right and the top, so the letter's lower left
    // corner stays exactly kMargin in, which Bake relies on.
    std::copy_n(bitmap.buffer + row * bitmap.pitch, width,
                &map.pixels[(kMargin + rows - 1 - row) * map.width + kMargin]);
  }
  return map;
}

}  // namespace

Font& Font::Main() {
  static Font font(Assets::Read("fonts/main", ".ttf").value_or(""));
  return font;
}

Font::Font(std::string fileBytes) : fileBytes_(std::move(fileBytes)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) throw std::runtime_error("FreeType did not start");
  // Closing the library also closes its face. The face reads from `fileBytes_` as long as it
  // lives, so that member must stay declared before `library_` to be destroyed after it.
  library_.reset(library, FT_Done_FreeType);
  const auto* bytes = reinterpret_cast<const FT_Byte*>(fileBytes_.data());
  if (FT_New_Memory_Face(library, bytes, fileBytes_.size(), 0, &face_) ||
      FT_Set_Pixel_Sizes(face_, 0, kTexelsPerEm * kOversampling) || FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE)) {
    throw std::runtime_error("The font cannot be read");
  }
  capHeight_ = static_cast<float>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

float Font::Advance(char32_t code) {
  // The entry is made before loading, so a failed letter keeps an advance of 0 and is not tried
  // again.
  const auto [entry, isNew] = advances_.try_emplace(code, 0.f);
  if (isNew && FT_Load_Char(face_, code, FT_LOAD_NO_SCALE) == 0) {
    // Unscaled metrics are in font units: 1200 in a font with 2000 to the em is 0.6.
    entry->second = static_cast<float>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
    if (face_->glyph->glyph_index == 0) Log::Warning("The font has no letter U+{:04X}", static_cast<uint32_t>(code));
  }
  return entry->second;
}

// The reference outlasts later additions, since an unordered_map does not move its elements when
// it grows.
const Font::Glyph& Font::GlyphOf(char32_t code) {
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  if (isNew) entry->second = Bake(code);
  return entry->second;
}

const TexturePtr& Font::Atlas() {
  if (!atlas_) atlas_ = std::make_shared<Texture>(kAtlasSide, kAtlasSide, TextureFormat::R8);
  return atlas_;
}

const MaterialPtr& Font::TextMaterial() {
  if (!material_) {
    material_ = Material::ForSprites("text");
    // The field changes by 0.5 over kSpreadTexels, and one unit of uv spans the atlas: 0.5 * 1024
    // / 10 = 51.2.
    material_->SetFloat("_LevelsPerUv", 0.5f * kAtlasSide / kSpreadTexels);
  }
  return material_;
}

Font::Glyph Font::Bake(char32_t code) {
  if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) || face_->glyph->bitmap.width == 0) return {};
  const FT_GlyphSlotRec& slot = *face_->glyph;
  const GreyMap field = DistanceField(Padded(slot.bitmap), kOversampling, kSpreadTexels);

  // A full shelf is closed and the next begins above its tallest glyph.
  if (shelf_.x + field.width > kAtlasSide) shelf_ = {0, shelf_.y + std::exchange(shelfHeight_, 0)};
  if (shelf_.y + field.height > kAtlasSide) {
    Log::Error("No room for the letter U+{:04X} in the font's atlas", static_cast<uint32_t>(code));
    // GlyphOf caches this empty glyph, so the error is logged once per letter.
    return {};
  }
  Atlas()->Write(shelf_.x, shelf_.y, field.width, field.height, field.pixels);
  const Vec2 place = shelf_;
  shelf_.x += field.width;
  shelfHeight_ = std::max(shelfHeight_, field.height);

  const Vec2 size(field.width, field.height);
  // The slot gives the bitmap's left and top from the origin in oversampled pixels. Left 6, top
  // 105 and 105 rows make (-24, -30), or (-8, -10) in atlas texels.
  const Vec2 corner = Vec2(slot.bitmap_left - kMargin, slot.bitmap_top - static_cast<int>(slot.bitmap.rows) - kMargin) /
                      float{kOversampling};
  return {Rect::FromCorners(corner / float{kTexelsPerEm}, (corner + size) / float{kTexelsPerEm}),
          Rect::FromCorners(place / float{kAtlasSide}, (place + size) / float{kAtlasSide})};
}

}  // namespace engine
