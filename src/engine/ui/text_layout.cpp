#include "engine/ui/text_layout.hpp"

#include <bit>
#include <charconv>
#include <limits>
#include <optional>

#include "engine/ui/font.hpp"

namespace engine {
namespace {

constexpr std::string_view kPictureTag = "<sprite=";
constexpr std::string_view kSizeTag = "<size=";  // a percentage: "<size=60%>"
constexpr std::string_view kSizeEnd = "</size>";
constexpr float kPictureSide = 1.25f;  // ems
constexpr float kSmallestFontSize = 4;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kSlack = 1e-3f;  // so that text still fits a box of its own measured size

// A letter or a picture, in ems of the text's own size; `scale` is its size against that.
struct Piece {
  char32_t code;
  float width;
  std::string_view sprite = {};
  float scale = 1;
};

struct Line {
  size_t begin, end;
  float width;
  float scale = 1;  // of its largest piece
};

// The scale that a size tag at the front sets, in "<size=60%>", and its length; nothing for another text.
std::optional<std::pair<float, size_t>> ReadSizeTag(std::string_view text) {
  if (!text.starts_with(kSizeTag)) return std::nullopt;
  const size_t close = text.find('>');
  if (close == text.npos || close < kSizeTag.size() + 2 || text[close - 1] != '%') return std::nullopt;
  float percent = 0;
  const char* first = text.data() + kSizeTag.size();
  const char* last = text.data() + close - 1;
  const auto [end, error] = std::from_chars(first, last, percent);
  if (error != std::errc() || end != last || !(percent > 0) || percent > 1000) return std::nullopt;
  return std::pair(percent / 100, close + 1);
}

// Takes one letter off the front. A damaged sequence reads as '?'.
char32_t TakeCode(std::string_view& text) {
  const auto byte = [&text](size_t index) { return static_cast<unsigned char>(text[index]); };
  const size_t length = std::countl_one(byte(0));
  char32_t code = byte(0) & (0x7f >> length);
  size_t taken = 1;
  for (; taken < std::min(length, text.size()) && byte(taken) >> 6 == 2; ++taken)
    code = code << 6 | (byte(taken) & 0x3f);
  text.remove_prefix(taken);
  return length == 0 || (length >= 2 && length <= 4 && taken == length) ? code : '?';
}

// Size tags nest; an end tag without its start is dropped.
std::vector<Piece> ReadPieces(std::string_view text, Font& font) {
  std::vector<Piece> pieces;
  std::vector<float> scales{1};
  while (!text.empty()) {
    const float scale = scales.back();
    if (const size_t close = text.starts_with(kPictureTag) ? text.find('>') : text.npos; close != text.npos) {
      pieces.push_back({0, kPictureSide * scale, text.substr(kPictureTag.size(), close - kPictureTag.size()), scale});
      text.remove_prefix(close + 1);
    } else if (const auto size = ReadSizeTag(text)) {
      scales.push_back(scale * size->first);
      text.remove_prefix(size->second);
    } else if (text.starts_with(kSizeEnd)) {
      if (scales.size() > 1) scales.pop_back();
      text.remove_prefix(kSizeEnd.size());
    } else if (const char32_t code = TakeCode(text); code == '\n') {
      pieces.push_back({code, 0, {}, scale});
    } else if (code >= ' ') {
      pieces.push_back({code, font.Advance(code) * scale, {}, scale});
    }
  }
  return pieces;
}

// The head of a word that is too long for a line: up to its last '/', '?' or '_' that fits, or else as many letters
// as fit, and always one at least.
Line HeadThatFits(const std::vector<Piece>& pieces, const Line& word, float maxWidth) {
  const auto isMark = [](char32_t code) { return code == '/' || code == '?' || code == '_'; };
  Line head{word.begin, word.begin + 1, pieces[word.begin].width};
  Line upToMark{word.begin, word.begin, 0};
  while (true) {
    if (isMark(pieces[head.end - 1].code)) upToMark = head;
    if (head.end == word.end || head.width + pieces[head.end].width > maxWidth) break;
    head.width += pieces[head.end++].width;
  }
  return upToMark.end > upToMark.begin ? upToMark : head;
}

// Breaks at blanks only, so a word that is too long makes its line too long, unless `breaksWords`.
std::vector<Line> BreakLines(const std::vector<Piece>& pieces, float maxWidth, bool breaksWords) {
  std::vector<Line> lines;
  Line line{0, 0, 0};
  float blanks = 0;
  for (size_t i = 0; i < pieces.size();) {
    if (pieces[i].code == '\n') {
      ++i;
      lines.push_back(std::exchange(line, {i, i, 0}));
      blanks = 0;
    } else if (pieces[i].code == ' ') {
      blanks += pieces[i++].width;
    } else {
      Line word{i, i, 0};
      for (; i < pieces.size() && pieces[i].code != ' ' && pieces[i].code != '\n'; ++i) word.width += pieces[i].width;
      word.end = i;
      while (breaksWords && word.width > maxWidth && word.end - word.begin > 1) {
        if (line.end != line.begin) lines.push_back(line);
        const Line head = HeadThatFits(pieces, word, maxWidth);
        lines.push_back(head);
        word = {head.end, word.end, word.width - head.width};
        line = {word.begin, word.begin, 0};
        blanks = 0;
      }
      const Line longer{line.begin, i, line.width + std::exchange(blanks, 0) + word.width};
      const bool fits = longer.width <= maxWidth || line.end == line.begin;
      if (!fits) lines.push_back(line);
      line = fits ? longer : word;
    }
  }
  lines.push_back(line);
  // A line is as tall as its largest piece; an empty one, as the break that ends it.
  for (Line& each : lines) {
    each.scale = 0;
    for (size_t i = each.begin; i < each.end; ++i) each.scale = std::max(each.scale, pieces[i].scale);
    if (each.begin == each.end) each.scale = each.end < pieces.size() ? pieces[each.end].scale : 1;
  }
  return lines;
}

// From the middle of one line to the middle of the next, in ems.
float LineStep(const Line& above, const Line& below, float lineSpacing) {
  return lineSpacing * (above.scale + below.scale) / 2;
}

// The text broken into lines at one font size.
struct Block {
  std::vector<Line> lines;
  Vec2 size;
  bool fits;

  Block(const std::vector<Piece>& pieces, const TextStyle& style, float fontSize) {
    const Vec2 limit{style.box.x > 0 ? style.box.x + kSlack : kNoLimit,
                     style.box.y > 0 ? style.box.y + kSlack : kNoLimit};
    lines = BreakLines(pieces, style.wrap ? limit.x / fontSize : kNoLimit, style.breaksWords);
    float height = (lines.front().scale + lines.back().scale) / 2;
    for (size_t i = 1; i < lines.size(); ++i) height += LineStep(lines[i - 1], lines[i], style.lineSpacing);
    size = fontSize * Vec2(std::ranges::max(lines, {}, &Line::width).width, height);
    fits = size.x <= limit.x && size.y <= limit.y;
  }
};

float FittingFontSize(const std::vector<Piece>& pieces, const TextStyle& style) {
  if (!style.shrinkToFit || Block(pieces, style, style.fontSize).fits) return style.fontSize;
  float tooLarge = style.fontSize;
  float fitting = std::min(kSmallestFontSize, tooLarge);
  while (tooLarge - fitting > 0.1f) {
    const float middle = (fitting + tooLarge) / 2;
    (Block(pieces, style, middle).fits ? fitting : tooLarge) = middle;
  }
  return fitting;
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style) {
  TextLayout layout;
  layout.fontSize = style.fontSize;
  if (utf8.empty() || !(style.fontSize > 0)) return layout;

  Font& font = Font::Main();
  const std::vector<Piece> pieces = ReadPieces(utf8, font);
  const float em = layout.fontSize = FittingFontSize(pieces, style);
  const Block block(pieces, style, em);
  layout.size = block.size;

  float middle = block.size.y - block.lines.front().scale * em / 2;
  for (size_t l = 0; l < block.lines.size(); ++l) {
    const Line& line = block.lines[l];
    if (l > 0) middle -= LineStep(block.lines[l - 1], line, style.lineSpacing) * em;
    // The letters of a line stand on one baseline, whatever their sizes.
    const float baseline = middle - font.CapHeight() * line.scale * em / 2;
    float x = (block.size.x - line.width * em) * Share(style.align);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Piece& piece = pieces[i];
      const float width = piece.width * em;
      if (!piece.sprite.empty()) {
        layout.pictures.push_back({std::string(piece.sprite), Rect::Around({x + width / 2, middle}, Vec2(width))});
      } else if (piece.code > ' ') {
        layout.letters.push_back({piece.code, {x, baseline}, piece.scale});
      }
      x += width;
    }
  }
  return layout;
}

}  // namespace engine
