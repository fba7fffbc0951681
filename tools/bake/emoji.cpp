/*
 * Plans one picture for each name and emoji pair in an .emoji source. Planning checks the words
 * and reduces the emoji to a single character; the drawing waits in the job's closure and runs
 * only when the result is needed. It then takes the colour glyph from the font and centres it on a
 * square bitmap.
 */
#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>
#include <memory>

#include "formats.hpp"
#include "lines.hpp"
#include "picture.hpp"

namespace bake {
namespace {

constexpr int kSide = 136;
constexpr char32_t kAskForColour = 0xfe0f;

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    // The leading ones tell a byte's role: none for a plain character, one for a continuation,
    // more for a first byte. E2 98 80 gives 2, then 2 << 6 | 18 = 98, then 98 << 6 | 0 = 2600, in
    // hexadecimal.
    const int ones = std::countl_one(byte);
    const char32_t bits = byte & (0x7fu >> ones);
    if (ones == 1 && !characters.empty())
      characters.back() = characters.back() << 6 | bits;
    else
      characters += bits;
  }
  return characters;
}

std::string Draw(char32_t character) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Init_FreeType(&library);
  // Releasing the library also releases its faces, so the throws below leak nothing.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
  if (FT_New_Face(library, BAKE_EMOJI_FONT, 0, &face) || FT_Select_Size(face, 0))
    throw std::runtime_error("cannot read " BAKE_EMOJI_FONT);
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (!index || FT_Load_Glyph(face, index, FT_LOAD_COLOR) || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
    throw std::runtime_error(fmt::format("the emoji font has no U+{:X}", static_cast<uint32_t>(character)));

  const FT_Bitmap& glyph = face->glyph->bitmap;
  const int width = std::min<int>(glyph.width, kSide), height = std::min<int>(glyph.rows, kSide);
  Bitmap bitmap(kSide);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* bgra = glyph.buffer + y * glyph.pitch + x * 4;
      const uint8_t alpha = bgra[3];
      if (alpha == 0) continue;
      // FreeType gives colours already multiplied by alpha, and PNG wants them straight: 64 at
      // alpha 128 becomes 127. Alpha 0 was skipped above, as it would divide by zero.
      const auto straight = [alpha](int channel) { return static_cast<uint8_t>(std::min(channel * 255 / alpha, 255)); };
      bitmap.At(x + (kSide - width) / 2, y + (kSide - height) / 2) = {straight(bgra[2]), straight(bgra[1]),
                                                                      straight(bgra[0]), alpha};
    }
  }
  return bitmap.EncodePng();
}

}  // namespace

void PlanEmoji(const Source& source, Jobs& jobs) {
  for (const Line& line : ReadLines(source)) {
    line.Finish();
    if (line.words.size() % 2) throw Error(line.where, "names and emoji must come in pairs");
    for (size_t i = 0; i < line.words.size(); i += 2) {
      const std::string &name = CheckName(line.words[i], line.where), &emoji = line.words[i + 1];
      std::u32string characters = DecodeUtf8(emoji);
      std::erase(characters, kAskForColour);
      // Draw loads one glyph for one character, so an emoji joined from several is refused.
      if (characters.size() != 1) throw Error(line.where, fmt::format("'{}' is not one plain emoji", name));
      // The character is captured by value, because the job runs after this loop's strings are
      // gone.
      AddPicture(jobs, {source.Sibling(name + ".png"), line.where, emoji, [c = characters[0]] { return Draw(c); }}, {});
    }
  }
}

}  // namespace bake
