/*
 * Lays out a label's text and draws it as quads from the font's atlas, then sets its pictures.
 * Measuring and painting both rest on two caches: the words, good for one phrase revision, and the
 * layout, good for those words in one style. Both are checked on use, so the public fields can be
 * set at any time without a notice. The coats go into one vertex list from back to front: shadow,
 * outline, letters.
 */
#include "engine/ui/label.hpp"

#include "engine/render/batcher.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/font.hpp"

namespace engine {
namespace {

// In ems. The smoothed edge needs some of the field beyond the widest outline.
constexpr float kEdgeRoom = 0.05f;
constexpr float kWidestOutline = 1.f / 6;
// The font's heaviest cut is still light for a toy, and an outline makes letters look thinner yet.
constexpr float kWeight = 0.008f;
constexpr float kOutlinedWeight = 0.015f;

// One coat of the letters: their shadow, their outline or themselves.
struct Coat {
  Vec2 origin;
  Color color;
  float swell;  // ems
};

void AddQuads(std::vector<Vertex>& vertices, const TextLayout& layout, const Mat4& transform, const Coat& coat) {
  // The field level that counts as the edge: 0.5 without swell, falling to 0 once the swell is as
  // wide as the font's whole spread.
  const Vec4 edgeLevel(0.5f - 0.5f * coat.swell / Font::kSpread, 0, 0, 0);
  for (const TextLayout::Letter& letter : layout.letters) {
    const Font::Glyph& glyph = Font::Main().GlyphOf(letter.code);
    if (glyph.rect.IsEmpty()) continue;
    const float size = layout.fontSize * letter.scale;
    // Most of a glyph's spread would be drawn clear.
    const float trim = std::max(0.f, Font::kSpread - coat.swell - kEdgeRoom - 1 / size);
    const Vec2 inset = trim / glyph.rect.Size();
    for (const Vec2& corner : {Pivot::kBottomLeft, Pivot::kTopLeft, Pivot::kTopRight, Pivot::kBottomRight}) {
      // Place and atlas use the same share, so trimming cuts off margin without shifting or
      // stretching the letter: an inset of 0.1 gives shares of 0.1 and 0.9.
      const Vec2 part = glm::mix(inset, 1.f - inset, corner);
      const Vec2 point = coat.origin + letter.origin + (glyph.rect.Min() + part * glyph.rect.Size()) * size;
      vertices.push_back(
          {transform * Vec4(point, 0, 1), glyph.uv.Min() + part * glyph.uv.Size(), coat.color, edgeLevel});
    }
  }
}

}  // namespace

void Label::SetText(const Text& text) {
  if (text == text_) return;
  text_ = text;
  Resolve();
}

const std::string& Label::GetText() const {
  if (phraseRevision_ != Phrase::Revision()) Resolve();
  return words_;
}

// The style cannot tell that the words have changed, so the layout must be dropped here.
void Label::Resolve() const {
  phraseRevision_ = Phrase::Revision();
  words_ = text_.Resolve();
  laidOutAs_.reset();
}

const TextLayout& Label::LaidOut() const {
  // Has to come first, as it may drop the layout that is compared below.
  const std::string& words = GetText();
  const TextStyle style{fontSize, size, align, wrap, shrinkToFit, lineSpacing, breaksWords};
  if (laidOutAs_ != style) {
    layout_ = LayOutText(words, style);
    laidOutAs_ = style;
  }
  return layout_;
}

Rect Label::LocalRect() const {
  return RectOfSize({size.x > 0 ? size.x : TextSize().x, size.y > 0 ? size.y : TextSize().y});
}

Rect Label::TextRect() const {
  const TextLayout& layout = LaidOut();
  const Rect rect = LocalRect();
  // Shares out the room that the text leaves: with 200 for a text of 120, a share of 0.5 starts it
  // 40 in.
  const Vec2 origin = rect.Min() + (rect.Size() - layout.size) * Vec2(Share(align), Share(verticalAlign));
  return {origin.x, origin.y, layout.size.x, layout.size.y};
}

void Label::Paint(Batcher& batcher) {
  const TextLayout& layout = LaidOut();
  const Vec2 origin = TextRect().Min();
  const Mat4& transform = node->LocalToWorld();

  if (!layout.letters.empty()) {
    // Measured against the set size, so the outline shrinks with fitted text. At size 32 an
    // outline of 4 is 0.125 em; one of 8 would be 0.25 and is held to a sixth.
    const float swell = Clamp(outlineWidth / fontSize, 0, kWidestOutline);
    const Color fade = kWhite.WithAlpha(color.a);
    std::vector<Vertex> vertices;
    if (shadowOffset != Vec2(0)) {
      AddQuads(vertices, layout, transform,
               {origin + shadowOffset * layout.fontSize / fontSize, shadowColor * fade, swell});
    }
    if (swell > 0) AddQuads(vertices, layout, transform, {origin, outlineColor * fade, swell});
    // Letters swell by no more than half their outline, or they would hide a thin one: 0.02 gives
    // 0.01, while 0.125 gives the full 0.015.
    AddQuads(vertices, layout, transform, {origin, color, swell > 0 ? std::min(kOutlinedWeight, swell / 2) : kWeight});
    batcher.Quads(vertices, Font::Main().Atlas(), Font::Main().TextMaterial());
  }
  for (const TextLayout::Picture& picture : layout.pictures) {
    const SpritePtr sprite = LoadSprite(picture.sprite);
    if (!sprite) continue;
    const Rect place = FitInside(Rect::Around(origin + picture.rect.Center(), picture.rect.Size()), sprite->size);
    batcher.DrawSprite(*sprite, transform, place, kWhite.WithAlpha(color.a));
  }
}

}  // namespace engine
