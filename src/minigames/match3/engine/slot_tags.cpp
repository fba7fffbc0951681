/*
 * Draws a level as text, one character for each cell, to show what special pieces its slots hold.
 * Extract lists the tags, each with a symbol, colours, a priority and a test on the slot's
 * settings. DrawSlotTags runs these tests on each slot, prints the winner, and ends with a legend
 * of the symbols that appear.
 */
#include "minigames/match3/engine/slot_tags.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "minigames/match3/engine/chip_kind.hpp"
#include "minigames/match3/engine/level_design.hpp"

namespace match3 {

namespace {

// The pieces' own tests, as each piece would answer for the slot it stands on.
struct SlotGenerator {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kSlotGenerator); }
};
struct SlotGeneratorExtended {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kSlotGeneratorExtended); }
};
struct River {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kRiver); }
};
struct IngredientChip {
  static bool IsTagVisible(const SlotSettings& slot) {
    // An ingredient is told by the name of the slot's chip; a slot without a chip is not tagged.
    const SlotContent* chip = slot.Chip();
    return chip && chip->name == TemplateName(ChipKind::Ingredient);
  }
};
struct IngredientHolder {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kIngredientHolder); }
};
struct Teleport {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kTeleport); }
};
struct Water {
  static bool IsTagVisible(const SlotSettings& slot) { return slot.HasContent(kWater); }
};

// Foreground and background escape codes of each console colour.
constexpr std::array<int, 16> kForeground = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

}  // namespace

uint32_t ConsoleRgb(ConsoleColor color) {
  static constexpr std::array<uint32_t, 16> kRgb = {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                    0x808000, 0xc0c0c0, 0x808080, 0x0000ff, 0x00ff00, 0x00ffff,
                                                    0xff0000, 0xff00ff, 0xffff00, 0xffffff};
  // Indexed by the enumerator's value, so the table must keep the order of ConsoleColor.
  return kRgb[static_cast<size_t>(color)];
}

std::vector<SlotTagRendererAttribute> SlotTagRendererAttribute::Extract() {
  using enum ConsoleColor;
  return {
      {kSlotGenerator, 'G', White, DarkGreen, 1, &SlotGenerator::IsTagVisible},
      {kSlotGeneratorExtended, 'E', White, DarkCyan, 2, &SlotGeneratorExtended::IsTagVisible},
      {kRiver, '~', White, Blue, 3, &River::IsTagVisible},
      {kWater, 'W', White, DarkBlue, 3, &Water::IsTagVisible},
      {TemplateName(ChipKind::Ingredient), 'I', Black, Yellow, 4, &IngredientChip::IsTagVisible},
      {kIngredientHolder, 'H', Black, DarkYellow, 5, &IngredientHolder::IsTagVisible},
      {kTeleport, 'T', White, DarkMagenta, 6, &Teleport::IsTagVisible},
  };
}

std::string DrawSlotTags(const LevelDesign& design, bool isColored) {
  const std::vector<SlotTagRendererAttribute> tags = SlotTagRendererAttribute::Extract();
  std::vector<bool> used(tags.size(), false);
  std::string picture;
  // The level's y grows upward while text runs down, so the top row is written first.
  for (int y = design.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < design.Width(); ++x) {
      const SlotSettings* slot = design.FindSlot({x, y});
      const SlotTagRendererAttribute* shown = nullptr;
      for (size_t i = 0; slot && i < tags.size(); ++i) {
        // A higher priority wins, and on a tie the earlier entry stays: river and water both have
        // 3, so a slot with both shows '~'.
        if (!tags[i].Condition(*slot) || (shown && shown->GetPriority() >= tags[i].GetPriority())) continue;
        shown = &tags[i];
      }
      if (!shown) {
        // A dot is a slot without a tag, a space is a cell without a slot.
        picture += slot ? '.' : ' ';
        continue;
      }
      // The pointer's distance from the start is the tag's index; `tags` must not change while
      // `shown` points into it.
      used[shown - tags.data()] = true;
      if (isColored) {
        // A background code is the foreground code plus 10, as 32 becomes 42 and 94 becomes 104.
        // The reset after each symbol keeps colours from running on.
        picture += fmt::format("\x1b[{};{}m{}\x1b[0m", kForeground[static_cast<size_t>(shown->GetSymbolColor())],
                               kForeground[static_cast<size_t>(shown->GetBackgroundColor())] + 10, shown->GetSymbol());
      } else {
        picture += shown->GetSymbol();
      }
    }
    picture += '\n';
  }
  for (size_t i = 0; i < tags.size(); ++i) {
    // A tag that lost in every slot where it matched is left out of the legend.
    if (used[i]) picture += fmt::format("{} {}\n", tags[i].GetSymbol(), tags[i].GetOwner());
  }
  return picture;
}

}  // namespace match3
