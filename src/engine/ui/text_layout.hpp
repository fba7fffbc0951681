#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

// How much of the spare room goes to the left of the text, or below it.
constexpr float Share(Align align) { return static_cast<int>(align) / 2.f; }
constexpr float Share(VerticalAlign align) { return static_cast<int>(align) / 2.f; }

struct TextStyle {
  float fontSize = 32;
  Vec2 box;  // a side of 0 has no limit
  Align align = Align::Center;
  bool wrap = true;
  bool shrinkToFit = true;
  float lineSpacing = 1.2f;
  bool breaksWords = false;  // a word too long for a line breaks, as a link or a path must

  bool operator==(const TextStyle&) const = default;
};

// Points count from the bottom left of the block of text.
struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 origin;      // on the baseline
    float scale = 1;  // its size against `fontSize`
  };
  struct Picture {
    std::string sprite;
    Rect rect;
  };

  std::vector<Letter> letters;
  std::vector<Picture> pictures;
  Vec2 size;
  float fontSize = 0;
};

// A line is one font size high, with its capitals in the middle. "<size=60%>" and "</size>" around words draw them
// at that share of the size, and a line of them is as much lower.
TextLayout LayOutText(std::string_view utf8, const TextStyle& style);

}  // namespace engine
