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
  Lava,        // a stone that creeps into a neighbour each move that breaks none
  LifeBuoy,    // raises the water of a flood
  Ingredient,  // to be brought down to a holder
  Pearl,       // a shell's, of every colour at once
  Dynamite,    // counts the moves down, and the level is lost when it goes off
  GrayBomb,    // the tap rule's square bomb: the eight cells around it, not its own
  CrossGrayBomb,
  NodeBomb,      // a colour bomb of no colour
  NodeGrayBomb,  // the tap rule's colour bomb
};

inline constexpr ChipKind kAllChipKinds[] = {
    ChipKind::Simple,     ChipKind::Stone,       ChipKind::SquareBomb, ChipKind::LineBombH, ChipKind::LineBombV,
    ChipKind::CrossBomb,  ChipKind::ColorBomb,   ChipKind::Rocket,     ChipKind::Lava,      ChipKind::LifeBuoy,
    ChipKind::Ingredient, ChipKind::Pearl,       ChipKind::Dynamite,   ChipKind::GrayBomb,  ChipKind::CrossGrayBomb,
    ChipKind::NodeBomb,   ChipKind::NodeGrayBomb};

std::string_view TemplateName(ChipKind kind);
std::optional<ChipKind> ChipKindByName(std::string_view name);

constexpr bool IsBomb(ChipKind kind) {
  switch (kind) {
    case ChipKind::Simple:
    case ChipKind::Stone:
    case ChipKind::Lava:
    case ChipKind::LifeBuoy:
    case ChipKind::Ingredient:
    case ChipKind::Pearl:
    case ChipKind::Dynamite: return false;
    default: return true;
  }
}
constexpr bool IsStoneKind(ChipKind kind) { return kind == ChipKind::Stone || kind == ChipKind::Lava; }
constexpr bool IsColoredKind(ChipKind kind) {
  return !IsStoneKind(kind) && kind != ChipKind::Ingredient && kind != ChipKind::GrayBomb &&
         kind != ChipKind::CrossGrayBomb && kind != ChipKind::NodeBomb;
}
constexpr bool IsColorBombKind(ChipKind kind) {
  return kind == ChipKind::ColorBomb || kind == ChipKind::NodeBomb || kind == ChipKind::NodeGrayBomb;
}
// A plain chip's kind of destruction: a point to the score and nothing more.
constexpr bool IsPlainKind(ChipKind kind) {
  return kind == ChipKind::Simple || kind == ChipKind::LifeBuoy || kind == ChipKind::Dynamite;
}
// What its destruction is worth to a score pop-up.
constexpr int DestroyReward(ChipKind kind) { return IsColorBombKind(kind) ? 5 : IsBomb(kind) ? 3 : 1; }
// Which of two mixable chips runs the mix.
constexpr int MixingPriority(ChipKind kind) {
  return IsColorBombKind(kind) ? 20 : kind == ChipKind::Rocket ? 10 : kind == ChipKind::Lava ? 10 : 0;
}

// The templates of the level's other pieces.
inline constexpr std::string_view kSlotGenerator = "SlotGenerator";
inline constexpr std::string_view kSwapRule = "MatchThreeSwapRule";
inline constexpr std::string_view kClickRule = "MatchClickRule";
inline constexpr std::string_view kChainRule = "MatchChainRule";
inline constexpr std::string_view kWallExtension = "Wall";
inline constexpr std::string_view kIce = "Ice";
inline constexpr std::string_view kSandwich = "Sandwich";
inline constexpr std::string_view kLockBlock = "LockBlock";
inline constexpr std::string_view kUndeadBlocker = "UndeadBlocker";
inline constexpr std::string_view kShell = "Shell";
inline constexpr std::string_view kDirt = "Dirt";
inline constexpr std::string_view kGlass = "Glass";
inline constexpr std::string_view kGummyBear = "GummyBear";
inline constexpr std::string_view kRiver = "River";
inline constexpr std::string_view kWater = "Water";
inline constexpr std::string_view kIngredientHolder = "IngredientHolder";
inline constexpr std::string_view kTeleport = "Teleport";
inline constexpr std::string_view kSlotGeneratorExtended = "SlotGeneratorExtended";
inline constexpr std::string_view kAntiGravitation = "AntiGravitation";

}  // namespace match3
