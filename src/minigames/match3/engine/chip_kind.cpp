/*
 * Translates between chip kinds and template names, using one table for both directions.
 */
#include "minigames/match3/engine/chip_kind.hpp"

namespace match3 {
namespace {

// Indexed by the enum's value, so the order must match ChipKind: SquareBomb is 2 and gives
// "SimpleBomb". The assertion below compares only the lengths, not the order.
constexpr std::string_view kNames[] = {"SimpleChip",     "StoneChip",   "SimpleBomb", "HLineBomb", "VLineBomb",
                                       "CrossBomb",      "ColorBomb",   "RocketChip", "LavaChip",  "LifeBuoyChip",
                                       "IngredientChip", "Pearl",       "Dynamite",   "GrayBomb",  "CrossGrayBomb",
                                       "NodeBomb",       "NodeGrayBomb"};
static_assert(std::size(kNames) == std::size(kAllChipKinds));

}  // namespace

std::string_view TemplateName(ChipKind kind) { return kNames[static_cast<int>(kind)]; }

std::optional<ChipKind> ChipKindByName(std::string_view name) {
  for (const ChipKind kind : kAllChipKinds) {
    if (TemplateName(kind) == name) return kind;
  }
  return std::nullopt;
}

}  // namespace match3
