// Designers' view of a level: the pieces worth seeing at a glance on a board (generators, teleports, rivers, water,
// ingredients and their holders), each marked with a symbol in its console colours on the slots that hold it. The
// game never shows it; the design tool draws it as text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace match3 {

struct LevelDesign;
struct SlotSettings;

// The sixteen colours of a text console, in their usual order.
enum class ConsoleColor : uint8_t {
  Black,
  DarkBlue,
  DarkGreen,
  DarkCyan,
  DarkRed,
  DarkMagenta,
  DarkYellow,
  Gray,
  DarkGray,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Yellow,
  White
};
// As a display colour, 0xRRGGBB.
uint32_t ConsoleRgb(ConsoleColor color);

class SlotTagRendererAttribute {
 public:
  using ConditionMethod = bool (*)(const SlotSettings&);

  SlotTagRendererAttribute(std::string_view owner, char symbol, ConsoleColor color, ConsoleColor background,
                           int priority, ConditionMethod conditionMethod)
      : owner_(owner),
        symbol_(symbol),
        color_(color),
        background_(background),
        priority_(priority),
        conditionMethod_(conditionMethod) {}

  // The piece's template that it marks.
  std::string_view GetOwner() const { return owner_; }
  char GetSymbol() const { return symbol_; }
  ConsoleColor GetSymbolColor() const { return color_; }
  ConsoleColor GetBackgroundColor() const { return background_; }
  // Of two tags on one slot, the higher shows.
  int GetPriority() const { return priority_; }
  // Whether the slot's design shows this tag: its piece's own test; false for a piece that has none.
  bool Condition(const SlotSettings& slot) const { return conditionMethod_ && conditionMethod_(slot); }

  // Every piece's tag, each with its piece's test.
  static std::vector<SlotTagRendererAttribute> Extract();

 private:
  std::string_view owner_;
  char symbol_;
  ConsoleColor color_, background_;
  int priority_;
  ConditionMethod conditionMethod_;
};

// The design's slots as rows of text, the top row first: on each slot the symbol of the highest of its tags, "." on
// a slot with none, a space where there is no slot; then a key of the tags it shows. With `isColored`, each symbol
// is in its colours, by console escapes.
std::string DrawSlotTags(const LevelDesign& design, bool isColored);

}  // namespace match3
