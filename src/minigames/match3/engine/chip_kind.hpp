// The pieces that stand in a slot, by template name.
#pragma once

#include <optional>
#include <string_view>

namespace match3 {

enum class ChipKind : uint8_t {
  Simple,
  Stone,       // breaks beside a match, never in one
  SquareBomb,  // the eight cells around it
  LineBombH,   // its row
  LineBombV,   // its column
  CrossBomb,   // its row and its column
  ColorBomb,   // every chip of one colour
  Rocket,      // flies to the cell that the goals want most
};

inline constexpr ChipKind kAllChipKinds[] = {ChipKind::Simple,    ChipKind::Stone,     ChipKind::SquareBomb,
                                             ChipKind::LineBombH, ChipKind::LineBombV, ChipKind::CrossBomb,
                                             ChipKind::ColorBomb, ChipKind::Rocket};

std::string_view TemplateName(ChipKind kind);
std::optional<ChipKind> ChipKindByName(std::string_view name);

constexpr bool IsBomb(ChipKind kind) { return kind != ChipKind::Simple && kind != ChipKind::Stone; }
constexpr bool IsColoredKind(ChipKind kind) { return kind != ChipKind::Stone; }
// What its destruction is worth to a score pop-up.
constexpr int DestroyReward(ChipKind kind) { return kind == ChipKind::ColorBomb ? 5 : IsBomb(kind) ? 3 : 1; }
// Which of two mixable chips runs the mix.
constexpr int MixingPriority(ChipKind kind) {
  return kind == ChipKind::ColorBomb ? 20 : kind == ChipKind::Rocket ? 10 : 0;
}

// The templates of the level's other pieces.
inline constexpr std::string_view kSlotGenerator = "SlotGenerator";
inline constexpr std::string_view kSwapRule = "MatchThreeSwapRule";
inline constexpr std::string_view kWallExtension = "Wall";

}  // namespace match3
