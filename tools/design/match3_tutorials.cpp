/*
 * Builds the tutorials as a table from level number to cell colours and scripted actions.
 * AddTutorial looks a design up in it, fixes the chips of those cells and appends the script as an
 * extension, while the command reads the levels' sources and has CheckTutorial play those that
 * hold a script. The scripts share one frame: settings, a pause, the friend's words, a highlight,
 * a helper and a limit on interaction, a wait for the move, then a reply, the end of the limit and
 * the friend's exit.
 */
#include "match3_tutorials.hpp"

#include <CLI/CLI.hpp>
#include <map>

#include "match3_commands.hpp"
#include "minigames/match3/engine/chip_kind.hpp"
#include "minigames/match3/engine/tutorial.hpp"

namespace design {
namespace {

using namespace match3;
using Kind = TutorialAction::Kind;

constexpr int kFirstTapLevel = 37, kFirstChainLevel = 40;

struct Tutorial {
  std::map<Int2, int> colors;  // the design's colour of each cell that the script touches
  std::vector<TutorialAction> actions;
};

TutorialAction Settings(std::string keyPath) {
  return {.kind = Kind::Settings,
          .mBooster = false,
          .sBooster = false,
          .rollback = true,
          .hints = false,
          .keyPath = std::move(keyPath)};
}
TutorialAction Friend(std::string pose, int corner = TutorialAction::Left) {
  return {.kind = Kind::Character, .corner = corner, .protoform = "Friend", .pose = std::move(pose)};
}
// A Character action like that of Friend, told apart by its type 1 and the lack of a pose.
TutorialAction Hide(int corner = TutorialAction::Left) {
  return {.kind = Kind::Character, .corner = corner, .protoform = "Friend", .type = 1};
}
TutorialAction Say(std::string key, int corner = TutorialAction::Left) {
  return {.kind = Kind::Say, .key = std::move(key), .localized = true, .corner = corner};
}
TutorialAction Highlight(std::vector<Int2> cells) { return {.kind = Kind::HighlightSlots, .slots = std::move(cells)}; }
TutorialAction Hand(Int2 from, Int2 to) { return {.kind = Kind::Helper, .slots = {from, to}}; }
TutorialAction Limit(Int2 from, Int2 to) { return {.kind = Kind::LimitInteraction, .slots = {from, to}}; }
// Lifts what a LimitInteraction action set. It has to come after Wait(), or the player could make
// another move than the one shown.
TutorialAction Free() { return {.kind = Kind::LimitInteraction, .disable = true}; }
TutorialAction Wait() { return {.kind = Kind::WaitNextMove}; }
TutorialAction Bomb(ChipKind kind, Int2 cell) {
  return {.kind = Kind::AddBomb, .protoform = std::string(TemplateName(kind)), .slots = {cell}};
}
TutorialAction Delay(float seconds) { return {.kind = Kind::Delay, .duration = seconds}; }

// A move along the bottom row: the chip above (3, 1) drops into (3, 0) and completes the line of `length` of colour
// 0 to its left (and right for four). Their ends are closed by another colour.
std::map<Int2, int> BottomLine(int length) {
  // For three, the row from x = 0 reads 3 0 0 1 3, and the swap with the 0 above x = 3 turns it
  // into 3 0 0 0 3. The 1 keeps the line from being complete before the move.
  std::map<Int2, int> colors{{{0, 0}, 3}, {{3, 1}, 0}, {{3, 0}, 1}, {{1, 0}, 0}, {{2, 0}, 0}};
  // For four, the closing 3 moves on to x = 5: 3 0 0 1 0 3 becomes 3 0 0 0 0 3. A length other
  // than 4 gives the line of three.
  if (length == 4) {
    colors[{4, 0}] = 0;
    colors[{5, 0}] = 3;
  } else {
    colors[{4, 0}] = 3;
  }
  return colors;
}

// A group or a chain of colour 0 through `cells`, every cell beside it of another colour, so that it is the whole
// group that a tap takes, and a chain through it stops at its ends.
std::map<Int2, int> Closed(const std::vector<Int2>& cells) {
  std::map<Int2, int> colors;
  // The whole group is coloured before its surroundings, so that contains() below skips its own
  // cells as well as neighbours already reached from another cell.
  for (const Int2 cell : cells) colors[cell] = 0;
  int next = 0;
  for (const Int2 cell : cells) {
    for (const Int2 step : {Int2{1, 0}, Int2{0, 1}, Int2{-1, 0}, Int2{0, -1}}) {
      const Int2 near{cell.x + step.x, cell.y + step.y};
      // Only the left and bottom edges are checked. A neighbour beyond the other edges does no
      // harm, as AddTutorial uses just the colours whose cells have a slot.
      if (near.x < 0 || near.y < 0 || colors.contains(near)) continue;
      // Gives 1, 2, 3, 1 and so on, never the group's 0. Around (3, 0), (4, 0), (3, 1) this
      // colours (2, 0) 1, (5, 0) 2, (4, 1) 3, (3, 2) 1 and (2, 1) 2.
      colors[near] = 1 + next++ % 3;
    }
  }
  return colors;
}

std::map<int, Tutorial> Tutorials() {
  const Int2 from{3, 1}, to{3, 0};
  std::map<int, Tutorial> tutorials;
  tutorials[1] = {
      BottomLine(3),
      {Settings("level1"), Delay(0.3f), Friend("happy"), Say("hello"), Highlight({{1, 0}, {2, 0}, {3, 0}, {3, 1}}),
       Say("swap"), Hand(from, to), Limit(from, to), Wait(), Friend("grin"), Say("great"), Free(), Hide()}};
  tutorials[2] = {BottomLine(4),
                  {Settings("level2"), Delay(0.3f), Friend("happy"), Say("four"),
                   Highlight({{1, 0}, {2, 0}, {3, 0}, {3, 1}, {4, 0}}), Hand(from, to), Limit(from, to), Wait(),
                   Friend("wow"), Say("striped"), Free(), Hide()}};
  // The move goes sideways here: the 2 at (2, 2) changes places with the 1 at (3, 2) and completes
  // a column of three at x = 3. The 4 at (3, 3) closes the column, so that it cannot grow to four.
  tutorials[3] = {{{{3, 0}, 2}, {{3, 1}, 2}, {{2, 2}, 2}, {{3, 2}, 1}, {{3, 3}, 4}},
                  {Settings("level3"), Delay(0.3f), Friend("happy"), Say("stars"), Highlight({{3, 0}, {3, 1}, {2, 2}}),
                   Hand({2, 2}, {3, 2}), Limit({2, 2}, {3, 2}), Wait(), Friend("grin"), Say("more"), Free(), Hide()}};
  // The bomb is put on the cell that the hand starts from, so the move shown is made with it.
  tutorials[4] = {BottomLine(3),
                  {Settings("level4"), Delay(0.3f), Friend("wow"), Say("bomb"), Bomb(ChipKind::SquareBomb, from),
                   Highlight({{1, 0}, {2, 0}, {3, 0}, {3, 1}}), Hand(from, to), Limit(from, to), Wait(), Friend("grin"),
                   Say("boom"), Free(), Hide()}};
  // The first tapped level: one tap takes a group; the first chained level: a chain drawn through one colour.
  const std::vector<Int2> group{{3, 0}, {4, 0}, {3, 1}};
  // A tap needs one cell, so the helper gets the group's first, (3, 0), while the limit admits the
  // whole group.
  tutorials[kFirstTapLevel] = {Closed(group),
                               {Settings("tap"),
                                Delay(0.3f),
                                Friend("happy"),
                                Say("tap"),
                                Highlight(group),
                                {.kind = Kind::Helper, .slots = {group.front()}},
                                {.kind = Kind::LimitInteraction, .slots = group},
                                Wait(),
                                Friend("grin"),
                                Say("bigger"),
                                Free(),
                                Hide()}};
  // The order counts: each cell shares a side with the one before it, and the helper is given the
  // cells as a path to draw.
  const std::vector<Int2> chain{{2, 0}, {3, 0}, {3, 1}, {4, 1}};
  tutorials[kFirstChainLevel] = {Closed(chain),
                                 {Settings("chain"),
                                  Delay(0.3f),
                                  Friend("happy"),
                                  Say("chain"),
                                  Highlight(chain),
                                  {.kind = Kind::Helper, .slots = chain},
                                  {.kind = Kind::LimitInteraction, .slots = chain},
                                  Wait(),
                                  Friend("wow"),
                                  Say("longer"),
                                  Free(),
                                  Hide()}};
  return tutorials;
}

}  // namespace

// The design's number must be set before the call, as it is the key of the search. Each call
// appends an extension, so a second call on the same design would add the script twice.
void AddTutorial(LevelDesign& design) {
  const auto tutorials = Tutorials();
  const auto it = tutorials.find(design.number);
  if (it == tutorials.end()) return;
  for (SlotSettings& slot : design.slots) {
    const auto color = it->second.colors.find(slot.position);
    if (color == it->second.colors.end()) continue;
    SlotContent chip{.name = std::string(TemplateName(ChipKind::Simple)), .type = SlotContent::Type::Chip};
    chip["color"].SetInt(color->second);
    slot.SetChip(std::move(chip));
  }
  LevelExtension dialogue{.type = std::string(kDialogueExtension)};
  Param(dialogue.level, "actions").text = WriteScript(it->second.actions);
  design.extensions.push_back(std::move(dialogue));
}

void AddMatch3TutorialCommand(CLI::App& match3) {
  auto seeds = std::make_shared<int>(200);
  CLI::App* command =
      match3.add_subcommand("tutorials", "Plays each level's tutorial on many boards, making its moves");
  command->add_option("--seeds", *seeds, "Boards a level")->capture_default_str();
  command->callback([seeds] {
    int faults = 0, scripts = 0;
    for (int number = 1;; ++number) {
      // The first number without a source ends the run, so levels beyond a gap in the numbers are
      // not played.
      std::optional<LevelDesign> design = ReadSource(number);
      if (!design) break;
      design->number = number;
      if (LevelScript(*design).empty()) continue;
      ++scripts;
      // Faults are printed as they come and counted, and the exception waits until the last level,
      // so that one run shows them all.
      for (const std::string& fault : CheckTutorial(*design, *seeds)) fmt::print("{}\n", fault), ++faults;
    }
    if (faults > 0) throw std::runtime_error(fmt::format("{} faults", faults));
    fmt::print("{} tutorials played on {} boards each\n", scripts, *seeds);
  });
}

}  // namespace design
