/*
 * Checks the scripted tutorials of the levels: their text form, the moves they ask for and the
 * switches they hold while they run. Scripts are written, parsed and compared as lists of actions,
 * with unreadable steps dropped. CheckTutorial is then tried on shipped levels, which must give no
 * faults, and on altered copies of them, which must give some. The last test takes a run through
 * Created, Start and Kill, in that order, and watches the settings and the board's interactive
 * cells.
 */
#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "minigames/match3/engine/tutorial.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace match3 {
namespace {

using Kind = TutorialAction::Kind;

// Throws when the level can't be read, so the test that asked for it fails there instead of
// working on an empty design.
LevelDesign Shipped(int number) {
  const auto text = engine::Assets::Read(fmt::format("{}/{}", kLevelsFolder, number), ".xml");
  if (!text) throw std::runtime_error("no level");
  LevelDesign design = LevelDesign::Deserialize(*text);
  design.number = number;
  return design;
}

TEST(Tutorial, EveryStepReadsBackAsItWasWritten) {
  const std::vector<TutorialAction> script = {
      {.kind = Kind::Delay, .duration = 0.5f},
      {.kind = Kind::Say, .key = "hello", .localized = true, .corner = TutorialAction::Right},
      {.kind = Kind::Say, .text = "Plain words"},
      {.kind = Kind::Character, .corner = 1, .protoform = "Friend", .pose = "wow", .type = 1},
      {.kind = Kind::Helper, .slots = {{1, 2}, {2, 2}}, .looping = 2, .autohide = false},
      {.kind = Kind::HighlightSlots, .slots = {{0, 0}}},
      {.kind = Kind::LimitInteraction, .disable = true},
      {.kind = Kind::WaitNextMove, .skipMatching = true},
      {.kind = Kind::AddBomb, .protoform = "SimpleBomb", .slots = {{3, 1}}},
      {.kind = Kind::Settings, .mBooster = false, .sBooster = false, .hints = false, .keyPath = "level9"},
  };
  const std::vector<TutorialAction> back = ParseScript(WriteScript(script));
  ASSERT_EQ(back.size(), script.size());
  // Steps are compared one at a time through their written form, so a failure names the index. A
  // field that the writer dropped would be missing on both sides, which is why some fields are
  // read directly below.
  for (size_t i = 0; i < script.size(); ++i) EXPECT_EQ(WriteScript({back[i]}), WriteScript({script[i]})) << i;
  EXPECT_EQ(back[1].key, "hello");
  EXPECT_EQ(back[4].slots, (std::vector<Int2>{{1, 2}, {2, 2}}));
  EXPECT_FALSE(back[9].sBooster);
  EXPECT_EQ(back[7].Name(), "Wait Next Move");
  // Fields left at their defaults aren't written: of the whole action just the protoform and the
  // slots appear.
  EXPECT_EQ(WriteScript({script[8]}), R"x(<actions><ActionAddBomb protoform="SimpleBomb" slots="(3, 1)"/></actions>)x");
}

TEST(Tutorial, UnknownOrBrokenStepsAreLeftOutAndTheRestPlays) {
  EXPECT_EQ(ParseScript(R"(<a><ActionDelay>1</ActionDelay><ActionDance/><ActionWaitNextMove/></a>)").size(), 2u);
  // A known step with an unreadable value is dropped as a whole, and the step after it survives.
  EXPECT_EQ(ParseScript(R"(<a><ActionDelay>soon</ActionDelay><ActionWaitNextMove/></a>)").size(), 1u);
  EXPECT_EQ(ParseScript(R"(<a><ActionDelay>1</ActionDelay><ActionWaitNextMove/>)").size(), 2u);  // cut short
  EXPECT_TRUE(ParseScript("").empty());
  // A localized line without a key is still a valid step: it is kept, with an empty key.
  const std::vector<TutorialAction> localized = ParseScript(R"(<a><ActionSay localized="1"/></a>)");
  ASSERT_EQ(localized.size(), 1u);
  EXPECT_EQ(localized[0].key, "");
}

TEST(Tutorial, TheFirstLevelsTutorialsMakeTheirMovesOnEveryBoard) {
  // The four first levels, the first tapped level and the first chained one.
  for (const int number : {1, 2, 3, 4, 37, 40}) {
    const LevelDesign design = Shipped(number);
    const std::vector<TutorialAction> script = LevelScript(design);
    ASSERT_FALSE(script.empty()) << number;
    // Each of these scripts waits for exactly one move by the player.
    EXPECT_EQ(std::ranges::count(script, Kind::WaitNextMove, &TutorialAction::kind), 1);
    for (const TutorialAction& a : script) {
      if (a.kind == Kind::Settings) {
        EXPECT_FALSE(a.sBooster);
      }
    }
    EXPECT_EQ(CheckTutorial(design, 30), std::vector<std::string>{}) << number;
  }
}

TEST(Tutorial, TheCheckFindsAMoveThatIsNotThere) {
  LevelDesign design = Shipped(1).Load();
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{3, 1}) {
      SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
      chip["color"].SetInt(1);  // the chip that was to complete the line is now of the other colour
      slot.SetChip(chip);
    }
  }
  // The changed chip breaks one move of the script, so one fault is expected, and its wording must
  // say that the move is missing.
  const std::vector<std::string> faults = CheckTutorial(design, 3);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("is not there"), std::string::npos);
}

// The check taps the whole group that the limit names, or draws the chain through its cells in order: a cell of
// another colour in the group, a group that reaches beyond the limit, or a chain out of order is a fault.
TEST(Tutorial, TheCheckFindsATapOrAChainThatIsNotThere) {
  // Takes the design by value and returns the changed copy, so the shared tap and chain designs
  // serve several cases. The cell's chip is replaced whole by a simple one.
  const auto recolour = [](LevelDesign design, Int2 cell, int color) {
    for (SlotSettings& slot : design.slots) {
      if (slot.position != cell) continue;
      SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
      chip["color"].SetInt(color);
      slot.SetChip(chip);
    }
    return design;
  };
  const auto reorder = [](LevelDesign design) {
    std::vector<TutorialAction> script = LevelScript(design);
    for (TutorialAction& a : script) {
      // Swaps the second and third cells and keeps the first, so the chain starts where it should
      // and goes wrong at its next link. Limits of two cells or fewer stay as they are.
      if (a.kind == Kind::LimitInteraction && a.slots.size() > 2) std::swap(a.slots[1], a.slots[2]);
    }
    for (LevelExtension& extension : design.extensions) {
      // The script lives as text in the dialogue extension, so the changed steps must be written
      // back there for the check to see them.
      if (extension.type == kDialogueExtension) Param(extension.level, "actions").text = WriteScript(script);
    }
    return design;
  };
  const LevelDesign tap = Shipped(37).Load(), chain = Shipped(40).Load();
  const struct {
    LevelDesign design;
    const char* why;
  } cases[] = {{recolour(tap, {4, 0}, 2), "a cell of the group is of another colour"},
               {recolour(tap, {2, 0}, 0), "the group reaches beyond the limit"},
               {recolour(chain, {3, 1}, 1), "a link of the chain is of another colour"},
               {reorder(chain), "the chain is named out of order"}};
  for (const auto& c : cases) {
    const std::vector<std::string> faults = CheckTutorial(c.design, 3);
    EXPECT_FALSE(faults.empty()) << c.why;
  }
}

TEST(Tutorial, ADoneTutorialShowsNothingAndGivesTheSwitchesBack) {
  LevelDesign design = Shipped(1).Load();
  Board board(design, {.seed = 1});
  TutorialSettings settings;
  TutorialRun run(LevelScript(design));
  // Created comes before Start and already applies the script's settings, here switching the small
  // boosters off. A run that then turns out to be done has to undo this itself.
  run.Created(settings);
  EXPECT_FALSE(settings.sBoostersEnable);
  EXPECT_EQ(run.KeyPath(), "level1");
  run.Start(board, true);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(run.WasShown());
  EXPECT_TRUE(settings.sBoostersEnable);
  // An unset value means that the tutorial puts no limit on touches, while an empty set, as on the
  // fresh board below, blocks them all.
  EXPECT_FALSE(board.interactive);

  Board fresh(design, {.seed = 1});
  TutorialSettings other;
  TutorialRun shown(LevelScript(design));
  shown.Created(other);
  shown.Start(fresh, false);
  ASSERT_TRUE(fresh.interactive);
  EXPECT_TRUE(fresh.interactive->empty());  // nothing may be touched until a step says what
  shown.Kill(fresh);                        // the level closed midway
  EXPECT_FALSE(fresh.interactive);
  EXPECT_TRUE(other.showHints);
}

}  // namespace
}  // namespace match3
