/*
 * Checks the game's boards, the solver that judges them, the reader that refuses bad ones, and the
 * mirroring and turning of a board. Test boards are written as rows of text, where # is a wall, .
 * is floor and o is the start, and go through the same reader, Maze_Layout::Read.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/assets/data.hpp"
#include "minigames/arcade/maze/maze_level.hpp"
#include "minigames/arcade/maze/maze_solver.hpp"
#include "support/engine_test.hpp"

namespace Maze {
namespace {

using testing::ElementsAre;

Maze_Layout Parsed(std::string_view rows) { return Maze_Layout::Read(Data::Parse(rows, "test")); }

int SwipesOf(int level) {
  const Maze_Layout layout = LevelLayout(level);
  // value() throws where Solve finds nothing, so such a board fails the test instead of counting
  // as no swipes.
  return static_cast<int>(Solve(layout, layout.StartCell()).value().size());
}

using MazeLevels = EngineTest;

TEST_F(MazeLevels, NoBoardCanTrapTheBallAndNoneRepeats) {
  std::set<std::vector<std::string>> boards;
  for (int level = 1; level <= LevelCount(); ++level) {
    EXPECT_TRUE(CanAlwaysBeFinished(LevelLayout(level))) << level;
    EXPECT_TRUE(boards.insert(LevelLayout(level).Rows()).second) << level;
  }
}

TEST_F(MazeLevels, EachTenTakeMoreSwipesThanTheTenBefore) {
  const int inOrder = Data::Load("maze/maze")["levelsInOrder"].Int();
  ASSERT_GE(inOrder, 60);
  // Only sums of ten are compared, so a single level may take fewer swipes than the one before; a
  // last group of under ten is left out.
  for (int first = 1, before = 0; first + 9 <= inOrder; first += 10) {
    int swipes = 0;
    for (int level = first; level < first + 10; ++level) swipes += SwipesOf(level);
    EXPECT_GT(swipes, before) << first;
    before = swipes;
  }
}

TEST_F(MazeLevels, TheSolverTellsATrapFromASoundBoard) {
  const Maze_Layout ring = Parsed(R"(["....", ".##.", ".##.", "o..."])");
  // Right, up, left and down go round the ring once.
  EXPECT_EQ(Solve(ring, ring.StartCell())->size(), 4u);
  EXPECT_TRUE(CanAlwaysBeFinished(ring));

  // The middle of a room is never crossed.
  const Maze_Layout room = Parsed(R"(["....", "....", "....", "o..."])");
  EXPECT_FALSE(Solve(room, room.StartCell()));

  // The foot must be painted first: from the ends of the top row there is no way back down.
  const Maze_Layout trap = Parsed(R"(["....", "#.##", "#.##", "#..o"])");
  EXPECT_TRUE(Solve(trap, trap.StartCell()));
  EXPECT_FALSE(CanAlwaysBeFinished(trap));
}

TEST_F(MazeLevels, ABadBoardIsRefused) {
  for (const char* rows : {
           R"(["o..", "...", "...", "..."])",      // too narrow
           R"(["o...", "....", "...", "...."])",   // ragged
           R"(["....", "....", "....", "...."])",  // no start
           R"(["o..o", "....", "....", "...."])",  // two
           R"(["o...", ".x..", "....", "...."])",
       }) {
    EXPECT_THROW(Parsed(rows), DataError) << rows;
  }
}

TEST_F(MazeLevels, EachTransformTakesTheStartAlongAndWorksOnce) {
  const auto made = [] {
    const auto level = Node::Create("level")->Add<Maze_Level>();
    level->SetLayout(Parsed(R"([".o..#", ".####", ".####", "..###"])"));
    return level;
  };
  const auto mirrored = made(), turned = made();
  // The second round must change nothing: transposing twice would otherwise bring back the old
  // board.
  for (int time = 0; time < 2; ++time) {
    mirrored->Transpose();
    turned->Rotate90();
    EXPECT_THAT(mirrored->Rows(), ElementsAre("....", "o##.", ".###", ".###", "####"));
    EXPECT_THAT(turned->Rows(), ElementsAre("....", ".##o", "###.", "###.", "####"));
    // No ball has painted the start here, so all eight open cells count.
    EXPECT_EQ(turned->countFloor, 8);
  }
}

}  // namespace
}  // namespace Maze
