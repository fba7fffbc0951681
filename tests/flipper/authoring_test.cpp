/*
 * Feeds hand-made sprite names, small images and board names to the authoring functions and checks
 * what they return, with no scene loaded. A name goes through ParseName to a SpriteColor, Group
 * pairs the two views of a cell, and ToCells turns the pairs into the cells a board is built from.
 * The snapshot tests cover the scaling of a picture and the step from one board to the next.
 */
#include <gtest/gtest.h>

#include "minigames/flipper/authoring.hpp"

namespace flipper {
namespace {

using namespace ParseLevelCells;

TEST(FlipperAuthoring, ColourWordsAndCodes) {
  for (const auto& [word, code] : std::vector<std::pair<std::string, int>>{
           {"Green", 2}, {"green", 2}, {"Yellow", 3}, {"yellow", 3}, {"Red", 4}, {"red", 4}, {"RED", 0}, {"blue", 0}}) {
    EXPECT_EQ(GetColorParseString(word), code) << word;
  }
  EXPECT_EQ(GetColorSpriteCell(4), "red");
  EXPECT_EQ(GetColorSpriteCell(2), "green");
  EXPECT_EQ(GetColorSpriteCell(7), "");
}

TEST(FlipperAuthoring, SpriteNamesOfEachStyle) {
  const SpriteColor wood = ParseName("wood", "lvl12_3_2_4", {1, 2});
  EXPECT_EQ(wood.numberTargetLevel, 12);
  EXPECT_EQ(wood.color, 3);
  EXPECT_EQ(wood.typeState, 2);
  // The last part counts from one in the name and from zero in the result: _4 gives 3 here, and
  // Red7 below gives 6.
  EXPECT_EQ(wood.number, 3);
  EXPECT_EQ(wood.ToString(),
            "numberTargetLevel: 12 color: 3 typeState: 2 number: 3 sprite: lvl12_3_2_4 position: (1, 2)");
  const SpriteColor steam = ParseName("steam", "Red7", {});
  EXPECT_EQ(steam.color, 4);
  EXPECT_EQ(steam.number, 6);
  EXPECT_EQ(steam.typeState, 1);
  EXPECT_EQ(ParseName("neon", "green2_boom", {}).typeState, 2);
  // Names that do not read so stop the parse.
  for (const char* bad : {"lvl1_2_1", "lvl1_x_1_1", "lvl1_2_1_"})
    EXPECT_THROW(ParseName("wood", bad, {}), std::runtime_error) << bad;
  EXPECT_THROW(ParseName("neon", "green", {}), std::runtime_error);
}

TEST(FlipperAuthoring, CellsPairTheirTwoViewsByColourThenNumber) {
  const std::vector<SpriteColor> sprites = {
      ParseName("steam", "red1", {2, 2}),   ParseName("steam", "green1_b", {0, 1}),
      ParseName("steam", "red1_b", {2, 4}), ParseName("steam", "green1", {0, 3}),
      ParseName("steam", "green2", {1, 0}), ParseName("steam", "green2_b", {1, 0})};
  const std::vector<SpriteColorCell> cells = Group(sprites);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].color, 2);
  EXPECT_EQ(cells[0].number, 0);
  // The position is the mean of the two views, (0, 1) and (0, 3) giving (0, 2), whatever order the
  // sprites came in.
  EXPECT_EQ(cells[0].avaragePosition, Vec2(0, 2));
  EXPECT_EQ(cells[2].color, 4);
  EXPECT_EQ(cells[2].avaragePosition, Vec2(2, 3));
  const std::vector<CellSpec> specs = ToCells(cells);
  // Name codes start at 2 for green and board colours at 0, so red's 4 becomes 2.
  EXPECT_EQ(specs[2].color, 2) << "red is the board's third colour";
  EXPECT_THROW(Group({ParseName("steam", "red1", {})}), std::runtime_error) << "no burst view";
  EXPECT_EQ(NodeName("neon", {{"green14_b", {}}}), "level14_cells");
  EXPECT_EQ(NodeName("wood", {}), "level_cells");
}

// A snapshot is scaled by sampling the screen bilinearly at each pixel's share of the size: a black and a white
// pixel doubled read black, black, the grey between them, white.
TEST(FlipperAuthoring, TheSnapshotScalesBySamplingEachPixelsShareOfTheSize) {
  Image source(2, 1, Color32(0, 0, 0));
  source.Set(1, 0, Color32(255, 255, 255));
  const Image scaled = ScreenShotMaker::ScaleTexture(source, 4, 2);
  ASSERT_EQ(scaled.Width(), 4);
  ASSERT_EQ(scaled.Height(), 2);
  // Column x samples the source at x / 4 * 2 - 0.5, that is at -0.5, 0, 0.5 and 1: held at the
  // black edge, black, half way (127.5, rounded to 128), white.
  const int expected[] = {0, 0, 128, 255};
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(scaled.Get(x, 0).g, expected[x]) << x;
    EXPECT_EQ(scaled.Get(x, 1).g, expected[x]) << x;
    EXPECT_EQ(scaled.Get(x, 0).a, 255) << x;
  }
}

TEST(FlipperAuthoring, TheSnapshotRunGoesThroughEveryBoardOfEveryStyle) {
  std::string style = "wood", level = "1";
  // The count starts at 1 for the board the loop begins on; 20 numbered boards and a boss in three
  // styles make 63.
  int boards = 1;
  while (ScreenShotMaker::NextLevel(style, level)) ++boards;
  EXPECT_EQ(boards, 63);
  EXPECT_EQ(style, "neon");
  EXPECT_EQ(level, "boss");
  style = "steam";
  level = "20";
  ASSERT_TRUE(ScreenShotMaker::NextLevel(style, level));
  EXPECT_EQ(level, "boss");
  ASSERT_TRUE(ScreenShotMaker::NextLevel(style, level));
  EXPECT_EQ(style, "neon");
  EXPECT_EQ(level, "1");
}

}  // namespace
}  // namespace flipper
