/*
 * Checks that levels and a player's record survive being written as text and read back, and that
 * the linter reports faulty levels and folders. The level and linter tests start from Sample, a 4
 * by 4 level that the linter accepts, and change one thing in the design or in its serialized
 * text. The edits to the text look for exact attribute spellings, so they depend on how Serialize
 * writes them. The slot tag and profile tests build their own data.
 */
#include <gtest/gtest.h>

#include "engine/assets/files.hpp"

#include "minigames/match3/engine/level_design.hpp"
#include "minigames/match3/engine/level_linter.hpp"
#include "minigames/match3/engine/profile.hpp"
#include "minigames/match3/engine/slot_tags.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

// The linter must find nothing wrong here under number 7, since the folder test expects exactly
// one fault from each bad folder. The move count keeps its default, which the text shows as 30.
LevelDesign Sample() {
  LevelDesign design;
  design.type = "MatchThreeSwapRule";
  design.bonus = "AirstrikeBonus";
  design.number = 7;
  design.fieldSize = {4, 4};
  design.chipPhysic = "Realistic";
  design.mask = {ItemColor::Blue, ItemColor::Unknown};
  design.randomizeColors = false;
  design.firstStarScore = 10;
  design.secondStarScore = 20;
  design.thirdStarScore = 30;
  LevelGoalInfo goal{.type = "ColorCollectionGoal"};
  goal["count"].SetInt(1);
  goal["count_0"].SetInt(12);
  design.goals.push_back(goal);
  LevelExtension walls{.type = "Wall"};
  SlotExtension wall{.coord = {1, 2}};
  Param(wall.parameters, "side").SetInt(0);
  walls.slots.push_back(wall);
  design.extensions.push_back(walls);
  // Rows go from y = 0 up with x fastest, so slot (x, y) has index 4y + x: slots[5], read back
  // below, is (1, 1).
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      SlotSettings slot{.position = {x, y}};
      SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
      chip["color"].SetInt((x + y) % 2);
      // The same parameter carries a number and a text, and both must survive the round trip.
      chip["color"].text = "a note";
      slot.content.push_back(chip);
      // Only the top row, y = 3, makes chips; the 12 slots below are fed by falling alone, which
      // the reachability checks rely on.
      if (y == 3) slot.content.push_back({.name = "SlotGenerator", .type = SlotContent::Type::Modifier});
      design.slots.push_back(slot);
    }
  }
  return design;
}

TEST(LevelDesign, ReadsBackWhatItWrites) {
  const LevelDesign design = Sample();
  const std::string text = design.Serialize();
  ASSERT_TRUE(text.starts_with("<level "));
  const LevelDesign back = LevelDesign::Deserialize(text);
  // Comparing the texts covers whatever Serialize writes; the checks after it catch a value lost
  // the same way both times.
  EXPECT_EQ(back.Serialize(), text);
  EXPECT_EQ(back.number, 7);
  EXPECT_EQ(back.fieldSize, (Int2{4, 4}));
  EXPECT_FALSE(back.randomizeColors);
  EXPECT_EQ(back.mask, design.mask);
  EXPECT_EQ(back.chipPhysic, "Realistic");
  ASSERT_EQ(back.slots.size(), 16u);
  EXPECT_EQ(back.slots[5].content[0].parameters[0].text, "a note");
  EXPECT_EQ(back.extensions[0].slots[0].coord, (Int2{1, 2}));
}

TEST(LevelDesign, ParametersRoundHalfToEvenAndSkipAZeroCoordinate) {
  LevelParameter p{.name = "x"};
  // 0.5 and 2.5 tell rounding to even from rounding half up, which would give 1 and 3; 1.5 tells
  // it from cutting off the fraction.
  const std::pair<float, int> rows[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {1, 1}};
  for (const auto& [value, whole] : rows) {
    p.Float = value;
    EXPECT_EQ(p.Int(), whole) << value;
  }
  p.Float = 1;
  EXPECT_TRUE(p.Bool());
  LevelDesign design = Sample();
  EXPECT_EQ(design.Serialize().find("coord="), design.Serialize().find("coord=\"(1, 2)\""));  // only the wall's
}

TEST(LevelDesign, FailsWithoutARequiredPart) {
  const std::string text = Sample().Serialize();
  // The root is closed again so that the missing slots are the fault, not broken XML.
  std::string noSlots = text.substr(0, text.find("<slots>")) + "</level>";
  EXPECT_THROW(LevelDesign::Deserialize(noSlots), std::runtime_error);
  std::string noMoves = text;
  // The length covers the trailing space too, and fits only a two-digit move count.
  noMoves.erase(noMoves.find("moves="), std::string_view("moves=\"30\" ").size());
  EXPECT_THROW(LevelDesign::Deserialize(noMoves), std::runtime_error);
  std::string badSize = text;
  // Cells run from 0 to 3, so no slot stands at (4, 4) and the first match is the field size.
  badSize.replace(badSize.find("(4, 4)"), 6, "(4; 4)");
  EXPECT_THROW(LevelDesign::Deserialize(badSize), std::invalid_argument);
  EXPECT_THROW(LevelDesign::Deserialize("<level"), std::runtime_error);
  std::string otherRoot = text;
  // Both root tags are renamed, which keeps the XML well formed and leaves the name as the only
  // fault.
  otherRoot.replace(0, std::string_view("<level").size(), "<board");
  otherRoot.replace(otherRoot.rfind("</level>"), std::string_view("</level>").size(), "</board>");
  EXPECT_THROW(LevelDesign::Deserialize(otherRoot), std::runtime_error) << "a root other than the level's";
}

TEST(LevelDesign, AbsentColourSwitchShufflesColours) {
  std::string text = Sample().Serialize();
  text.erase(text.find("r_colors=\"0\" "), std::string_view("r_colors=\"0\" ").size());
  EXPECT_TRUE(LevelDesign::Deserialize(text).randomizeColors);
}

TEST(LevelDesign, PreloadReadsTheHeaderAndTheListKeepsItsNumber) {
  LevelDesign preloaded = LevelDesign::Preload(Sample().Serialize());
  EXPECT_FALSE(preloaded.IsLoaded());
  EXPECT_EQ(preloaded.number, 7);
  EXPECT_EQ(preloaded.thirdStarScore, 30);
  EXPECT_TRUE(preloaded.slots.empty());
  preloaded.number = 2;  // its place in the list
  // Load takes no text, so the preloaded design must carry its own. That text still says 7, but
  // the number given since, 2, wins.
  const LevelDesign full = preloaded.Load();
  EXPECT_TRUE(full.IsLoaded());
  EXPECT_EQ(full.number, 2);
  EXPECT_EQ(full.slots.size(), 16u);
}

TEST(LevelDesign, ATextWithADeclarationIsReadWhole) {
  const LevelDesign design = LevelDesign::Preload("<?xml version=\"1.0\"?>\n" + Sample().Serialize());
  EXPECT_TRUE(design.IsLoaded());
  EXPECT_EQ(design.slots.size(), 16u);
}

TEST(Linter, FindsWhatAShippedLevelMustNotHave) {
  EXPECT_TRUE(LintLevel(Sample().Serialize(), 7).empty());
  EXPECT_FALSE(LintLevel(Sample().Serialize(), 8).empty());  // a gap in the numbers

  LevelDesign stars = Sample();
  // Raises the second star from 20 to 30, level with the third: equal thresholds are a fault too.
  stars.secondStarScore = stars.thirdStarScore;
  EXPECT_FALSE(LintLevel(stars.Serialize(), 7).empty());

  // A shelf of walls under the top row: nothing falls below it, unless chips can slide round it.
  LevelDesign shelf = Sample();
  for (int x = 0; x < 4; ++x) {
    SlotExtension wall{.coord = {x, 3}};
    Param(wall.parameters, "side").SetInt(static_cast<int>(Side::Bottom));
    shelf.extensions[0].slots.push_back(wall);
  }
  // The walls shut off the generators' row, so of 16 slots only the top 4 are fed, leaving 12.
  EXPECT_EQ(UnreachableSlots(shelf).size(), 12u);

  LevelDesign holes = Sample();
  std::erase_if(holes.slots, [](const SlotSettings& s) { return s.position.y == 2; });  // a hole is fallen across
  EXPECT_TRUE(UnreachableSlots(holes).empty());
}

// The folder holds 1.xml to N.xml, each level numbered as its file, and nothing else.
TEST(Linter, RefusesALevelsFolderWithAGapAStrayFileOrNoLevel) {
  const auto level = [](int number) {
    LevelDesign design = Sample();
    design.number = number;
    return design.Serialize();
  };
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* fault;  // a part of the one fault expected, or nothing for a sound folder
  };
  const Case cases[] = {
      {"sound", {{"1.xml", level(1)}, {"2.xml", level(2)}, {"3.xml", level(3)}}, nullptr},
      {"a gap", {{"1.xml", level(1)}, {"3.xml", level(3)}}, "level 2 is missing"},
      {"a stray file", {{"1.xml", level(1)}, {"2.xml", level(2)}, {"notes.txt", "x"}}, "notes.txt is not a level"},
      {"a padded number", {{"1.xml", level(1)}, {"02.xml", level(2)}}, "02.xml is not a level"},
      {"a level misnumbered", {{"1.xml", level(1)}, {"2.xml", level(5)}}, "level 2: it is numbered 5"},
      {"no level", {}, "there are no levels"},
  };
  for (const Case& c : cases) {
    const engine::TemporaryFolder folder;
    for (const auto& [name, text] : c.files) ASSERT_TRUE(engine::WriteFile(folder.Path() / name, text));
    const std::vector<std::string> faults = LintLevelFolder(folder.Path());
    if (!c.fault) {
      // The streamed message is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(faults.empty()) << c.what << ": " << faults.front();
      continue;
    }
    // This must stop the test when the count is wrong, because faults[0] is read next.
    ASSERT_EQ(faults.size(), 1u) << c.what;
    EXPECT_NE(faults[0].find(c.fault), std::string::npos) << c.what << ": " << faults[0];
  }
  EXPECT_FALSE(LintLevelFolder(std::filesystem::path("/nonexistent/levels")).empty());
}

// The designers' view marks each slot with its highest tag: a generator over a teleport shows the teleport, an
// ingredient chip on a holder the holder; a slot with none is a dot and no slot a space.
TEST(SlotTags, EachSlotShowsItsHighestTagAndTheKeyListsThoseShown) {
  LevelDesign design;
  design.fieldSize = {4, 2};
  const auto slot = [&](Int2 at, std::vector<std::string> names) {
    SlotSettings settings{.position = at};
    for (std::string& name : names) {
      // Decided before the name is moved into the content, after which it could no longer be
      // compared.
      const bool isChip = name == "IngredientChip" || name == "SimpleChip";
      settings.content.push_back(
          {.name = std::move(name), .type = isChip ? SlotContent::Type::Chip : SlotContent::Type::Modifier});
    }
    design.slots.push_back(std::move(settings));
  };
  slot({0, 1}, {"SlotGenerator", "SimpleChip"});
  slot({1, 1}, {"SlotGenerator", "Teleport"});
  slot({2, 1}, {"SimpleChip"});
  slot({0, 0}, {"IngredientChip", "IngredientHolder"});
  slot({1, 0}, {"IngredientChip"});
  slot({3, 0}, {"River"});
  EXPECT_EQ(DrawSlotTags(design, false),
            "GT. \nHI ~\nG SlotGenerator\n~ River\nI IngredientChip\n"
            "H IngredientHolder\nT Teleport\n");
  const std::string colored = DrawSlotTags(design, true);
  // In the terminal codes 97 is bright white text, 42 a green background and 0 the reset.
  EXPECT_NE(colored.find("\x1b[97;42mG\x1b[0m"), std::string::npos) << "white on dark green";
  const std::vector<SlotTagRendererAttribute> tags = SlotTagRendererAttribute::Extract();
  EXPECT_EQ(tags.size(), 7u);
  const SlotTagRendererAttribute none("Nothing", '?', ConsoleColor::Red, ConsoleColor::Black, 0, nullptr);
  EXPECT_FALSE(none.Condition(design.slots.front())) << "no test of its own";
  EXPECT_EQ(ConsoleRgb(ConsoleColor::Yellow), 0xffff00u);
}

TEST(Profile, KeepsItsRecordThroughItsText) {
  User user;
  user.sessionCount = 3;
  user.levels[2] = {.bestScore = 250, .totalCount = 3, .successedCount = 1, .failedCount = 1, .escapedCount = 1};
  const User back = User::FromXml(user.ToXml());
  EXPECT_EQ(back.sessionCount, 3);
  EXPECT_EQ(back.BestScore(2), 250);
  EXPECT_EQ(back.levels.at(2).escapedCount, 1);
  // Unlike a level, an unreadable profile does not throw but gives a user with no sessions.
  EXPECT_EQ(User::FromXml("<user").sessionCount, 0);
}

}  // namespace
}  // namespace match3
