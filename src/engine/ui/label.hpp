#pragma once

#include "engine/ui/phrase.hpp"
#include "engine/ui/text_layout.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// Text in the game's font, sharp at any scale. "\n" breaks a line, "<sprite=icons/coin>" sets a picture in it, and
// "<size=60%>small</size>" draws words smaller.
// `size` is the box that the text must fit; a side of 0, as at first, has no limit and is as long as the text.
class Label : public Widget {
 public:
  float fontSize = 32;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;          // at blanks
  bool breaksWords = false;  // and inside a word that is too long for a line: after a '/', '?' or '_' where it can
  bool shrinkToFit = true;   // uses the largest size up to `fontSize` at which the text fits the box
  float lineSpacing = 1.2f;

  float outlineWidth = 0;  // pixels at `fontSize`; at most a sixth of it
  Color outlineColor = kBlack;
  Vec2 shadowOffset;  // none at zero
  Color shadowColor = kBlack.WithAlpha(0.3f);

  Label() { size = {}; }

  void SetText(const Text& text);
  // The words that it shows now.
  const std::string& GetText() const;
  // Of the words as they are laid out, after wrapping and shrinking.
  Vec2 TextSize() const { return LaidOut().size; }
  float FittedFontSize() const { return LaidOut().fontSize; }
  // Where they lie in its rectangle, in the node's space.
  Rect TextRect() const;

  Rect LocalRect() const override;
  void Paint(Batcher& batcher) override;

 private:
  void Resolve() const;
  const TextLayout& LaidOut() const;

  Text text_;
  mutable std::string words_;
  mutable int phraseRevision_ = 0;
  mutable std::optional<TextStyle> laidOutAs_;  // empty once the words have changed
  mutable TextLayout layout_;
};

}  // namespace engine
