// What moves chips besides falling, and the goals that come with it: rivers, water, teleports, anti-gravity, walls
// and the locks that hold up a column; ingredients, floods, timers and the extended generators; and what the linter
// asks of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/level_linter.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace match3 {
namespace {

// Swapping (2, 1) with (2, 2) matches the three reds at y = 1 from x = 0, and nothing else.
const std::vector<std::string> kReds = {
    "BYGYPG",
    "YBRGYP",
    "RRBYPP",
    "BYGYBO",
};
// x grows to the right and y upwards, so the last row of kReds is y = 0. (2, 2) holds a red and
// (2, 1) a blue; once they change places, row 1 begins R R R. The match itself takes chips from
// columns 0 to 2 only, which leaves columns 3 to 5 free for the pieces a test wants to watch.
constexpr Int2 kRedFrom{2, 1}, kRedTo{2, 2};

// A board from a drawing, the top row first: R G B Y P O the colours, 'N' an ingredient, 'F' a red life buoy, '.' an
// empty slot, '#' no slot. Generators stand on the top of each column unless `generators` says where.
LevelDesign Make(const std::vector<std::string>& rows, std::vector<LevelGoalInfo> goals = {},
                 std::optional<std::vector<Int2>> generators = std::nullopt) {
  LevelDesign design;
  design.type = std::string(kSwapRule);
  design.number = 1;
  // The colours must stay as drawn, or the matches planned in the drawings would not be there.
  design.randomizeColors = false;
  design.colorCount = 6;
  design.movesCount = 10;
  const int height = static_cast<int>(rows.size());
  design.fieldSize = {static_cast<int>(rows[0].size()), height};
  design.goals = goals.empty() ? std::vector<LevelGoalInfo>{{.type = "StarsGoal"}} : goals;
  // These lie far above the points a test makes, such as the 3 of a single match.
  design.firstStarScore = 99998, design.secondStarScore = 99999, design.thirdStarScore = 100000;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < std::ssize(rows[row]); ++x) {
      const char c = rows[row][x];
      if (c == '#') continue;
      // The drawing is read from the top, while y counts from the bottom: of four rows, the first
      // gets y = 3 and the last y = 0.
      SlotSettings slot{.position = {x, height - 1 - row}};
      const std::string_view colours = "RGBYPO";
      SlotContent chip{.type = SlotContent::Type::Chip};
      if (colours.find(c) != std::string_view::npos) {
        chip.name = "SimpleChip";
        // A letter's place in the string is its colour number: R is 0, B is 2, O is 5. The goals
        // count on this order, as their count_0 means the reds.
        chip["color"].SetInt(static_cast<int>(colours.find(c)));
      }
      if (c == 'N') chip.name = "IngredientChip";
      // Colour 0 makes the buoy a red, so it can be matched with the red chips beside it.
      if (c == 'F') chip.name = "LifeBuoyChip", chip["color"].SetInt(0);
      if (!chip.name.empty()) slot.content.push_back(chip);
      // A given list replaces the default altogether: a top cell that is not in it gets no
      // generator. A '#' never comes this far, so by default a column that begins with one has no
      // generator either.
      const bool isGenerator =
          generators ? std::ranges::find(*generators, slot.position) != generators->end() : row == 0;
      if (isGenerator)
        slot.content.push_back({.name = std::string(kSlotGenerator), .type = SlotContent::Type::Modifier});
      design.slots.push_back(slot);
    }
  }
  return design;
}

// Appends a piece to the slot at `cell` and returns it so that the caller can set its parameters.
// The reference points into the slot's content vector, so finish with it before adding another
// piece to the same slot, which may move the elements. What the slot holds already stays: a
// generator added to a top cell stands beside the one from Make. A cell without a slot throws, so
// a slip in a coordinate cannot pass unnoticed.
SlotContent& Add(LevelDesign& design, Int2 cell, std::string_view name,
                 SlotContent::Type type = SlotContent::Type::Modifier) {
  for (SlotSettings& slot : design.slots) {
    if (slot.position == cell) return slot.content.emplace_back(SlotContent{.name = std::string(name), .type = type});
  }
  throw std::invalid_argument("no slot there");
}

void River(LevelDesign& design, Int2 cell, Side flow) {
  Add(design, cell, kRiver)["direction"].SetInt(static_cast<int>(flow));
}

// Runs the board until it is finished or waits for a move, for at most 30 simulated seconds, and
// returns false if neither comes. It throws away the events of the frames it runs, so a test that
// looks for an event has to step the board by itself.
bool Settle(Board& board, float fps = 60) {
  for (float t = 0; t < 30; t += 1 / fps) {
    board.Step(1 / fps);
    board.TakeEvents();
    if (board.IsFinished()) return true;
    // The first 0.3 s do not count, so a board that has only just been built or handed a swap is
    // not taken for one that has come to rest.
    if (board.Mode() == PlayingMode::Wait && !board.IsSwapping() && t > 0.3f) {
      // Waiting has to last one more frame: a board may pass through this mode for a moment before
      // the next reaction starts.
      board.Step(1 / fps);
      if (board.Mode() == PlayingMode::Wait) return true;
    }
  }
  return false;
}

// With a fixed seed the chips that fall in are the same in each run, so what follows the drawn
// match can be relied on.
const Board::Options kOptions{.seed = 5, .showHints = false};

// Gives the id of the chip on a cell, or 0 if there is none. Ids follow a chip from cell to cell,
// where a colour could not tell two chips of the same colour apart.
int ChipIdAt(const Board& board, Int2 cell) {
  const Chip* chip = board.ChipAt(cell);
  return chip ? chip->id : 0;
}

TEST(Rivers, AClosedLoopCarriesEachChipOnAndAFeederOrABlockedLoopMovesNothing) {
  // A loop of four round the bottom right corner, and a river at (3, 1) that flows into it.
  LevelDesign design = Make(kReds);
  // The four flows run (4, 0) to (5, 0) to (5, 1) to (4, 1) and back to (4, 0). `loop` below lists
  // the cells in this same order, so the next entry is where a chip must arrive.
  River(design, {4, 0}, Side::Right);
  River(design, {5, 0}, Side::Top);
  River(design, {5, 1}, Side::Left);
  River(design, {4, 1}, Side::Bottom);
  River(design, {3, 1}, Side::Right);
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const std::vector<Int2> loop = {{4, 0}, {5, 0}, {5, 1}, {4, 1}};
  std::vector<int> before;
  for (const Int2 cell : loop) before.push_back(ChipIdAt(board, cell));
  const int feeder = ChipIdAt(board, {3, 1});
  // A river moves after a player's move, so one is made well away from it: no chip in columns 3 to
  // 5 falls because of this match.
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  for (size_t i = 0; i < loop.size(); ++i) {
    // The remainder closes the circle: the chip from (4, 1), entry 3, is looked for at entry 4 % 4
    // = 0, which is (4, 0).
    EXPECT_EQ(ChipIdAt(board, loop[(i + 1) % loop.size()]), before[i]) << "the chip from " << loop[i].ToString();
  }
  EXPECT_EQ(ChipIdAt(board, {3, 1}), feeder) << "a river that leads into a loop moves nothing";

  // Ice on one of them stops the whole loop.
  Add(design, {5, 1}, kIce, SlotContent::Type::Block);
  Board blocked(design, kOptions);
  ASSERT_TRUE(Settle(blocked));
  // The second board has chips of its own, so the ids have to be read again before its move.
  before.clear();
  for (const Int2 cell : loop) before.push_back(ChipIdAt(blocked, cell));
  ASSERT_TRUE(blocked.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(blocked));
  for (size_t i = 0; i < loop.size(); ++i) EXPECT_EQ(ChipIdAt(blocked, loop[i]), before[i]);
}

TEST(Rivers, EachChipSwimsStraightToTheNextCellInAThirdOfASecond) {
  LevelDesign design = Make(kReds);
  River(design, {4, 0}, Side::Right);
  River(design, {5, 0}, Side::Top);
  River(design, {5, 1}, Side::Left);
  River(design, {4, 1}, Side::Bottom);
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const int carried = ChipIdAt(board, {4, 0});
  const Vec2 from = Board::SlotCenter({4, 0}), to = Board::SlotCenter({5, 0});
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  bool splashed = false;
  // Stops in the frame that reports the splash, with the swim about to begin. The limit of 600
  // frames is 10 s. Settle would not do here, as it drops the events and runs past the swim.
  for (int frame = 0; frame < 600 && !splashed; ++frame) {
    board.Step(1 / 60.f);
    for (const BoardEvent& event : board.TakeEvents()) splashed |= event.name == "Splash";
  }
  ASSERT_TRUE(splashed);
  // The chip is looked up by its id for each reading, because its cell changes during the swim
  // while its id does not.
  const auto world = [&] { return board.FindChip(carried)->world; };
  EXPECT_NEAR(world().x, from.x, 1e-4f) << "it sets off from its own cell";
  // 18 frames of 1/60 s are 0.3 s, with equal steps: after 9 frames the chip must be halfway. x
  // alone changes, since (4, 0) and (5, 0) lie in one row.
  for (int frame = 1; frame <= 18; ++frame) {
    board.Step(1 / 60.f);
    const float t = std::min(1.f, frame / 18.f);
    EXPECT_NEAR(world().x, from.x + (to.x - from.x) * t, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(world().y, from.y, 1e-4f) << "frame " << frame << ": on the straight line";
  }
  EXPECT_EQ(ChipIdAt(board, {5, 0}), carried);
  ASSERT_TRUE(Settle(board));
  // With no offset left, the chip rests exactly on the cell that it now belongs to.
  EXPECT_EQ(board.FindChip(carried)->local, Vec2(0));
}

TEST(Water, DrownsTheChipOnItAfterAMoveWithoutScoringIt) {
  LevelDesign design = Make(kReds);
  // Column 5 takes no part in the match of the reds, so if its bottom chip goes, the water took
  // it.
  Add(design, {5, 0}, kWater);
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const int drowned = ChipIdAt(board, {5, 0});
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.FindChip(drowned), nullptr);
  EXPECT_NE(board.ChipAt({5, 0}), nullptr) << "the column falls into its place";
  // A matched red counts 1 point, so 4 would mean that the drowned chip had been scored as well.
  EXPECT_EQ(board.Score(), 3) << "the three reds score, the drowned chip does not";
}

TEST(Teleports, FeedABoardThatNoGeneratorReaches) {
  // Two columns apart; only the left one has a generator, and its bottom sends chips to the top of the right one.
  LevelDesign design = Make({"..#.", "..#.", "..#.", "..#."}, {}, std::vector<Int2>{{0, 3}, {1, 3}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position.x == 3) slot.content.clear();
  }
  // The drawing has no slots at x = 2, so nothing can slide across. A chip that comes down to (1,
  // 0) goes on to (3, 3) and falls from there to fill column 3.
  Add(design, {1, 0}, kTeleport)["target"].coordinate = {3, 3};
  ASSERT_TRUE(UnreachableSlots(design).empty()) << "the linter follows the teleport";
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  for (int y = 0; y < 4; ++y) EXPECT_NE(board.ChipAt({3, y}), nullptr) << "at y " << y;
  for (SlotSettings& slot : design.slots)
    std::erase_if(slot.content, [](const SlotContent& c) { return c.name == kTeleport; });
  // With no teleport the right column stays out of reach.
  EXPECT_EQ(UnreachableSlots(design).size(), 4u);
}

TEST(AntiGravity, EachCellFallsItsOwnWaysAndACellWithoutARecordHoldsItsChip) {
  // A row that falls to the left, fed from the right; the cell (0, 1) above it has no record.
  LevelDesign design = Make({"R###", "...."}, {}, std::vector<Int2>{{3, 0}});
  LevelExtension& gravity = design.extensions.emplace_back(LevelExtension{.type = std::string(kAntiGravitation)});
  for (int x = 0; x < 4; ++x) {
    SlotExtension record{.coord = {x, 0}};
    // Each record names the sides its cell's chip may fall to. With "Left" along the whole row,
    // chips made at (3, 0) travel over to (0, 0).
    Param(record.parameters, "Left").SetInt(1);
    if (x == 2) Param(record.parameters, "Top").SetInt(1);
    gravity.slots.push_back(record);
  }
  // The row itself is reached from its generator at the right end. (0, 1) is named because neither
  // a generator nor a neighbour's fall leads into it.
  EXPECT_EQ(UnreachableSlots(design), (std::vector<Int2>{{0, 1}})) << "nothing falls into the cell above";
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  for (int x = 0; x < 4; ++x) EXPECT_NE(board.ChipAt({x, 0}), nullptr) << "at x " << x;
  EXPECT_NE(board.ChipAt({0, 1}), nullptr) << "it does not fall";
  // The sides come in an order of their own: Top stands first although "Left" was written first.
  // Top is listed even though the drawing has no slot above (2, 0).
  const auto& falling = board.SlotAt({2, 0})->falling;
  ASSERT_EQ(falling.size(), 2u);
  EXPECT_EQ(falling[0].first, Side::Top);
  EXPECT_EQ(falling[1].first, Side::Left);
  EXPECT_NE(board.SessionXml().find(R"x(<AntiGravitation><info><slot coord="(0, 0)"><param name="Left" value="1")x"),
            std::string::npos)
      << "the saved attempt keeps the records";
}

// A lock keeps its chip and lets nothing fall through it: the cells under it are fed only by chips that slide past
// it, and the linter sees it the same way.
TEST(Locks, LetNothingThroughSoOnlyChipsSlidingPastFeedTheCellsUnder) {
  // The same drawing is run with both ways of falling. Under "Straight" a chip only drops down its
  // column, so the lock at (2, 2) cuts off (2, 1); under "Realistic" chips also slide in from the
  // columns beside it.
  for (const std::string physic : {"Straight", "Realistic"}) {
    LevelDesign design = Make(kReds);
    design.type = std::string(kChainRule);
    design.chipPhysic = physic;
    SlotContent& lock = Add(design, {2, 2}, kLockBlock, SlotContent::Type::Block);
    lock["layer"].SetInt(4), lock["color"].SetInt(1);
    const bool isFed = physic == "Realistic";
    const std::vector<Int2> unreachable = UnreachableSlots(design);
    EXPECT_EQ(std::ranges::find(unreachable, Int2{2, 1}) == unreachable.end(), isFed) << physic;
    // The lock's own cell counts as reachable with either physic: the lock stops what is under it
    // from being fed, not its own cell.
    EXPECT_EQ(std::ranges::find(unreachable, Int2{2, 2}) == unreachable.end(), true) << physic << ": the lock's own";
    Board board(design, kOptions);
    ASSERT_TRUE(Settle(board));
    ASSERT_TRUE(board.BeginBooster());
    // Takes away the chip just under the lock, so that whether the cell fills again shows what the
    // lock lets past. The strike has to stand between BeginBooster and EndBooster, and the board
    // is settled only after the booster has ended.
    EXPECT_GT(board.StrikeCell({2, 1}), 0);
    board.EndBooster();
    ASSERT_TRUE(Settle(board));
    EXPECT_EQ(board.HasChip({2, 1}), isFed) << physic;
    // The lock must still be there, or a chip at (2, 1) could simply have fallen from above.
    EXPECT_EQ(board.SlotAt({2, 2})->block.kind, BlockKind::Lock) << physic;
    EXPECT_TRUE(board.HasChip({2, 2})) << physic << ": the chip under the lock stays";
  }
}

// The shipped levels whose chips slide past blocks that do not spread, the sandwiches of 26, the undead of 28 and the
// locks of 41, never wait for a move with a slot left empty.
TEST(Blocks, LeaveNoSlotEmptyOnTheLevelsWhereChipsSlidePastThem) {
  for (const int number : {26, 28, 41}) {
    const auto text = engine::Assets::Read(fmt::format("{}/{}", kLevelsFolder, number), ".xml");
    ASSERT_TRUE(text);
    const LevelDesign design = LevelDesign::Deserialize(*text);
    // If a level were changed to the other physic, its chips would no longer slide and the runs
    // below would prove nothing.
    ASSERT_EQ(design.chipPhysic, "Realistic");
    for (const AiSelector selector : {AiSelector::Best, AiSelector::Random}) {
      for (uint64_t seed = 1; seed <= 3; ++seed) {
        const AutoPlayResult result = PlayAutomatically(design, {.seed = seed, .selector = selector});
        // Shows that a game was really played; a run that stopped at once would also count no
        // empty waits.
        EXPECT_GT(result.swaps, 3) << number;
        EXPECT_EQ(result.emptyWaits, 0) << "level " << number << ", seed " << seed;
      }
    }
  }
}

TEST(Walls, ACellHoldsItsOwnLeftAndBottomWallsAndOlderLevelsNameASide) {
  struct Case {
    std::string name;
    float value;
    Int2 cell;
    Side side;  // the wall, seen from `cell`
  };
  for (const Case& c : std::vector<Case>{{"v", 1, {3, 2}, Side::Left},
                                         {"h", 1, {3, 2}, Side::Bottom},
                                         {"side", static_cast<float>(Side::Right), {3, 2}, Side::Right}}) {
    LevelDesign design = Make({"......", "......", "......", "......"});
    LevelExtension& walls = design.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
    SlotExtension record{.coord = {3, 2}};
    Param(record.parameters, c.name).Float = c.value;
    walls.slots.push_back(record);
    const Board board(design, kOptions);
    EXPECT_TRUE(board.HasWall(c.cell, c.side)) << c.name;
    // The same wall asked for from the other cell: the left wall of (3, 2) is the right wall of
    // (2, 2).
    EXPECT_TRUE(board.HasWall(c.cell + c.side, MirrorSide(c.side))) << c.name << ": both ways";
    // One wall touches two cells, so 2 is the right count. It also shows that the edge of the
    // board is no wall, or the cells round the border would be counted too.
    const int walled = static_cast<int>(std::ranges::count_if(board.Slots(), [&](const Slot& s) {
      return std::ranges::any_of(kStraightSides, [&](Side side) { return board.HasWall(s.position, side); });
    }));
    EXPECT_EQ(walled, 2) << c.name << ": one wall";
  }
}

TEST(Ingredients, LeaveOnlyOnAHolderAndCountForTheGoal) {
  // The ingredient over the middle red falls onto the holder where the red was.
  std::vector<std::string> rows = kReds;
  // Row 1 of the drawing is y = 2, so the ingredient stands at (1, 2), right above the red at (1,
  // 1) that the move will match.
  rows[1][1] = 'N';
  LevelGoalInfo goal{.type = "IngredientsGoal"};
  goal["target"].SetInt(1);
  goal["active"].SetInt(1);
  LevelDesign design = Make(rows, {goal});
  // The holder lies where that red is; once the red is gone, the ingredient drops one cell and is
  // on it.
  Add(design, {1, 1}, kIngredientHolder);
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_NE(board.ChipAt({1, 2}), nullptr);
  EXPECT_EQ(board.ChipAt({1, 2})->kind, ChipKind::Ingredient) << "it does not leave before it is on the holder";
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  // One ingredient was asked for, so the level ends as soon as it leaves, with moves still
  // unspent.
  EXPECT_TRUE(board.IsFinished());
  EXPECT_TRUE(board.IsWon());
}

TEST(Flood, ABuoyRaisesTheWaterLineAndTheBuoysAreRestocked) {
  // The red at (0, 1) is a buoy; the line starts at row 1, so rows 0 and 1 hold still.
  std::vector<std::string> rows = kReds;
  // Row 2 of the drawing is y = 1. The buoy takes the place of the first red and has the same
  // colour, so the usual swap still makes a match of three.
  rows[2][0] = 'F';
  LevelGoalInfo goal{.type = "FloodGoal"};
  // The count sets the row at which the water line starts.
  goal["count"].SetInt(1);
  Board board(Make(rows, {goal}), kOptions);
  ASSERT_TRUE(Settle(board));
  // Lists the sides that the chip at (0, y) may fall to. An empty list means that the row holds
  // still.
  const auto directions = [&](int y) {
    std::vector<Side> sides;
    for (const auto& [side, target] : board.SlotAt({0, y})->falling) sides.push_back(side);
    return sides;
  };
  EXPECT_TRUE(directions(0).empty());
  EXPECT_TRUE(directions(1).empty());
  EXPECT_EQ(directions(2), std::vector<Side>{Side::Bottom});
  // Four rows less the line at 1 leave 3.
  EXPECT_EQ(board.GoalRemaining(board.Goals()[0]), 3);
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  // Two buoys come in place of the one matched; they may match at once and raise the water further.
  const int line = board.WaterLine();
  const auto buoys =
      std::ranges::count_if(board.Chips(), [](const auto& e) { return e.second.kind == ChipKind::LifeBuoy; });
  EXPECT_GE(line, 2);
  // The buoys on the board and the rises still to come go down together. With the line at 2 there
  // are two buoys; if one of them matches at once, the line is at 3 and one buoy is left. In both
  // cases buoys and line add up to the 4 rows.
  EXPECT_EQ(buoys + line - 2, 2) << "line " << line;
  for (int y = 0; y < 4; ++y) {
    // The two rows at the line hold still, the rows under them rise and the rows above fall. For a
    // line at 2 that is Top for row 0, nothing for rows 1 and 2, and Bottom for row 3.
    const std::vector<Side> expected = y == line - 1 || y == line ? std::vector<Side>{}
                                       : y < line                 ? std::vector<Side>{Side::Top}
                                                                  : std::vector<Side>{Side::Bottom};
    EXPECT_EQ(directions(y), expected) << "row " << y << ", line " << line;
  }
}

TEST(Flood, TheBoardUnderTheWaterIsFedFromBelow) {
  // The line at row 2 holds rows 1 and 2; the reds matched in row 0 leave holes that only chips rising from the bottom
  // can fill.
  const std::vector<std::string> rows = {"BYGYPG", "YBRGYP", "GOBYPO", "RRBRYG"};
  LevelGoalInfo goal{.type = "FloodGoal"};
  goal["count"].SetInt(2);
  std::vector<Int2> both;
  // Each column gets a generator at both ends, as chips above the line come down from y = 3 and
  // those under it come up from y = 0.
  for (int x = 0; x < 6; ++x) both.insert(both.end(), {Int2{x, 3}, Int2{x, 0}});
  LevelDesign fed = Make(rows, {goal}, both);
  EXPECT_TRUE(UnreachableSlots(fed).empty());
  Board board(fed, kOptions);
  ASSERT_TRUE(Settle(board));
  // This puts the red of (3, 0) next to the two at (0, 0) and (1, 0). The match lies wholly in row
  // 0, and rows 1 and 2 hold still above it, so no chip from the top can close the gaps.
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 0}, {3, 0}));
  ASSERT_TRUE(Settle(board));
  for (int x = 0; x < 6; ++x) EXPECT_NE(board.ChipAt({x, 0}), nullptr) << "at x " << x;

  // Fed from the top alone, the rows under the water drain; and as the line rises, so does what drains.
  const LevelDesign drained = Make(rows, {goal});
  std::vector<Int2> unreachable = UnreachableSlots(drained);
  // Sorted by row and then by column, so that the first and the last entry mark out the whole
  // block.
  std::ranges::sort(unreachable, [](Int2 a, Int2 b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
  ASSERT_EQ(unreachable.size(), 12u) << "rows 0 to 1 under the lines 2 and 3";
  EXPECT_EQ(unreachable.front(), (Int2{0, 0}));
  EXPECT_EQ(unreachable.back(), (Int2{5, 1}));
}

TEST(Timer, RunsOutWhileThePlayerWaitsAndIsMetWithTheOtherGoals) {
  LevelGoalInfo reds{.type = "ColorCollectionGoal"};
  reds["count"].SetInt(1);
  // The suffix is the colour number, so this asks for three reds, just what the one swap collects.
  reds["count_0"].SetInt(3);
  LevelGoalInfo timer{.type = "TimerGoal"};
  timer["timer"].SetInt(3);
  Board waiting(Make(kReds, {reds, timer}), kOptions);
  ASSERT_TRUE(Settle(waiting));
  // No move is made. 5 s is more than the 3 s on the clock, so time alone has to end the level,
  // and as a loss.
  for (int i = 0; i < 5 * 60 && !waiting.IsFinished(); ++i) waiting.Step(1 / 60.f);
  EXPECT_TRUE(waiting.IsFinished());
  EXPECT_FALSE(waiting.IsWon());

  Board quick(Make(kReds, {reds, timer}), kOptions);
  ASSERT_TRUE(Settle(quick));
  ASSERT_TRUE(quick.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(quick));
  EXPECT_TRUE(quick.IsWon()) << "the reds were collected in time";

  // Minutes stand without a leading zero and seconds with two digits; time below zero is shown as
  // 0:00.
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {75, "1:15"}, {5, "0:05"}, {600, "10:00"}, {59, "0:59"}, {61, "1:01"}, {-5, "0:00"}}) {
    EXPECT_EQ(TimerText(seconds), text);
  }
}

TEST(Timer, TicksUnderElevenAndStandsStillWhileMoreMovesAreOffered) {
  LevelGoalInfo reds{.type = "ColorCollectionGoal"};
  reds["count"].SetInt(1);
  // 30 reds are far more than the single move can bring, so the level has to run out of moves with
  // its goal unmet.
  reds["count_0"].SetInt(30);
  LevelGoalInfo timer{.type = "TimerGoal"};
  timer["timer"].SetInt(12);
  LevelDesign design = Make(kReds, {reds, timer});
  design.movesCount = 1;
  Board board(design, kOptions);
  std::vector<int> ticks;
  // Steps the board and notes the seconds that each tick reports. Settle would throw these events
  // away.
  const auto step = [&](float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) {
      board.Step(1 / 60.f);
      for (const BoardEvent& e : board.TakeEvents()) {
        if (e.type == BoardEvent::Type::TickTock) ticks.push_back(e.value);
      }
    }
  };
  // From 12 the clock comes to 11, 10, 9 and 8 after 1, 2, 3 and 4 seconds. The extra half second
  // keeps the last tick clear of the end of the loop.
  step(4.5f);
  EXPECT_EQ(ticks, (std::vector<int>{10, 9, 8})) << "no tick at 11";
  // The last move misses the goal: the board asks for more moves, and the clock waits with it.
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  step(2);
  ASSERT_TRUE(board.IsWaitingForMoves());
  // Goals keep the order of the design, so entry 1 is the timer.
  const int left = board.Goals()[1].count;
  // Five seconds would show at once on a running clock, so an equal count means that it stood
  // still.
  step(5);
  EXPECT_EQ(board.Goals()[1].count, left);
  EXPECT_FALSE(board.IsFinished());
}

TEST(Timer, TwoTimersWaitForTheOtherGoalsAndNotForEachOther) {
  LevelGoalInfo reds{.type = "ColorCollectionGoal"};
  reds["count"].SetInt(1);
  reds["count_0"].SetInt(3);
  LevelGoalInfo timer{.type = "TimerGoal"};
  timer["timer"].SetInt(30);
  // If a timer waited for each other goal to be met, two timers would wait for one another and the
  // level could never be won.
  Board board(Make(kReds, {reds, timer, timer}), kOptions);
  ASSERT_TRUE(Settle(board));
  // Time that is left does not count as a goal met while the reds are still to be collected.
  EXPECT_FALSE(board.IsGoalComplete(board.Goals()[1]));
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  EXPECT_TRUE(board.IsWon());
}

TEST(Teleports, PassOneChipEvery150MillisecondsAtMost) {
  // The same two columns: count the chips as they arrive on the right, at either rate.
  for (const float fps : {60.f, 50.f}) {
    LevelDesign design = Make({"..#.", "..#.", "..#.", "..#."}, {}, std::vector<Int2>{{0, 3}, {1, 3}});
    for (SlotSettings& slot : design.slots) {
      if (slot.position.x == 3) slot.content.clear();
    }
    Add(design, {1, 0}, kTeleport)["target"].coordinate = {3, 3};
    Board board(design, kOptions);
    std::vector<float> arrivals;
    int count = 0;
    for (float t = 0; t < 5; t += 1 / fps) {
      board.Step(1 / fps);
      board.TakeEvents();
      int now = 0;
      for (int y = 0; y < 4; ++y) now += board.ChipAt({3, y}) != nullptr;
      // Chips that have arrived stay in column 3, so each rise of the number is an arrival. Two in
      // one frame would be noted with the same time, and the check of the gaps would fail.
      for (; count < now; ++count) arrivals.push_back(t);
    }
    ASSERT_EQ(arrivals.size(), 4u) << fps;
    for (size_t i = 1; i < arrivals.size(); ++i) {
      // Half a frame is allowed for rounding in the added-up times. At 60 fps the bound is about
      // 0.142 s: 9 frames pass, and 8 frames, at 0.133 s, do not.
      EXPECT_GE(arrivals[i] - arrivals[i - 1], 0.15f - 0.5f / fps) << fps << " fps, chip " << i;
    }
  }
}

TEST(ExtendedGenerator, DrawsFromItsWeightedCasesAndWithNoWeightTakesTheFirst) {
  for (const auto& [stoneWeight, lineWeight, expected] : std::vector<std::tuple<float, float, ChipKind>>{
           {1, 0, ChipKind::Stone}, {0, 1, ChipKind::LineBombH}, {0, 0, ChipKind::Stone}}) {
    // A drawing of nothing but '#' gives no slots. They are put in by hand so that the top cell
    // does not get the ordinary generator, whose chips would mix with those of the extended one.
    LevelDesign design = Make({"#", "#", "#", "#"});
    design.fieldSize = {1, 4};
    design.slots.clear();
    for (int y = 0; y < 4; ++y) design.slots.push_back({.position = {0, y}});
    SlotContent& generator = Add(design, {0, 3}, kSlotGeneratorExtended);
    SlotContent stone{.name = "StoneChip", .type = SlotContent::Type::Chip};
    stone["_weight"].Float = stoneWeight;
    SlotContent line{.name = "HLineBomb", .type = SlotContent::Type::Chip};
    line["_weight"].Float = lineWeight;
    // A case holds a whole chip as XML in its text, with the weight among the chip's own
    // parameters. The weight must therefore be set before ToXml is called.
    generator["case1"].text = stone.ToXml();
    generator["case2"].text = line.ToXml();
    Board board(design, kOptions);
    ASSERT_TRUE(Settle(board));
    for (int y = 0; y < 4; ++y) {
      // The whole column has to be filled before the kinds are compared, as ChipAt gives a null
      // pointer for an empty cell.
      ASSERT_NE(board.ChipAt({0, y}), nullptr);
      EXPECT_EQ(board.ChipAt({0, y})->kind, expected) << stoneWeight << "/" << lineWeight << " at y " << y;
    }
  }
}

TEST(Bonus, TheMovesItSpendsSetOffNoReaction) {
  // The winning move brings the dynamite to its last move; the moves left go to the bonus, not to the dynamite.
  std::vector<std::string> rows = kReds;
  LevelGoalInfo reds{.type = "ColorCollectionGoal"};
  reds["count"].SetInt(1);
  reds["count_0"].SetInt(3);
  LevelDesign design = Make(rows, {reds});
  // This bonus uses up the moves that are left. The level allows 10 and the goal is met by the
  // first, so 9 remain, more than enough to set off the dynamite if they counted as moves for it.
  design.bonus = "AutoPlayBonus";
  for (SlotSettings& slot : design.slots) {
    if (slot.position != Int2{5, 0}) continue;
    SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
    dynamite["color"].SetInt(5);
    // Two layers are two moves: the winning swap takes one and leaves one.
    dynamite["layer"].SetInt(2);
    // The dynamite takes the place of the orange chip drawn at (5, 0) and keeps its colour, 5, so
    // the drawing gets no new match.
    slot.SetChip(dynamite);
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  EXPECT_TRUE(board.IsWon());
  EXPECT_FALSE(board.IsDynamiteExploded());
}

TEST(Linter, FollowsRiversAndChecksTheNewPieces) {
  // A case changes a plain level and names a part of the fault that the linter must then report.
  struct Case {
    std::string what;
    std::function<void(LevelDesign&)> change;
    std::string fault;  // a part of it; empty for none
  };
  const std::vector<Case> cases = {
      {"a loop",
       [](LevelDesign& d) {
         River(d, {0, 0}, Side::Right), River(d, {1, 0}, Side::Top), River(d, {1, 1}, Side::Left),
             River(d, {0, 1}, Side::Bottom);
       },
       ""},
      {"an open river",
       [](LevelDesign& d) {
         // The second river flows up into (1, 1), which has no river to take the chip on.
         River(d, {0, 0}, Side::Right), River(d, {1, 0}, Side::Top);
       },
       "flows out of the rivers"},
      {"a teleport to the corner",
       [](LevelDesign& d) {
         // (0, 0) has a slot in this drawing and is still reported as no target.
         Add(d, {3, 3}, kTeleport)["target"].coordinate = {0, 0};
       },
       "sends nowhere"},
      {"a holder alone",
       [](LevelDesign& d) {
         Add(d, {2, 0}, kIngredientHolder);
       },
       "without an ingredients goal"},
      {"ingredients without holders",
       [](LevelDesign& d) {
         LevelGoalInfo goal{.type = "IngredientsGoal"};
         // The goal takes the place of the stars goal from Make, so the level now asks for
         // ingredients that have nowhere to leave.
         goal["target"].SetInt(2);
         goal["active"].SetInt(1);
         d.goals = {goal};
       },
       "no holder"},
      {"dynamite from an extended generator",
       [](LevelDesign& d) {
         SlotContent& g = Add(d, {0, 3}, kSlotGeneratorExtended);
         SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
         SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
         // 1 part in 11 is about 9 %, over the 5 % that one time in twenty allows.
         chip["_weight"].Float = 10, dynamite["_weight"].Float = 1;
         g["case1"].text = chip.ToXml(), g["case2"].text = dynamite.ToXml();
       },
       "more than one time in twenty"},
      {"dynamite from an extended generator that never counts down",
       [](LevelDesign& d) {
         SlotContent& g = Add(d, {0, 3}, kSlotGeneratorExtended);
         SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
         SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
         // 1 part in 101 is under 1 %, so the share is in order here and the 40 layers are what is
         // at fault.
         chip["_weight"].Float = 100, dynamite["_weight"].Float = 1, dynamite["layer"].SetInt(40);
         g["case1"].text = chip.ToXml(), g["case2"].text = dynamite.ToXml();
       },
       "does not count down from 5 to 10"},
      {"grey bombs made on a swap level",
       [](LevelDesign& d) {
         // Make builds a level of the swap rule, and that rule is what puts grey bombs at fault
         // here.
         Add(d, {1, 3}, kSlotGenerator)["probability_CrossGrayBomb"].Float = 0.02f;
       },
       "not tapped"},
      {"grey bombs from an extended generator on a swap level",
       [](LevelDesign& d) {
         SlotContent& g = Add(d, {0, 3}, kSlotGeneratorExtended);
         SlotContent grey{.name = "GrayBomb", .type = SlotContent::Type::Chip};
         g["case1"].text = grey.ToXml();
       },
       "not tapped"},
      {"buoys made without a flood",
       [](LevelDesign& d) {
         Add(d, {1, 3}, kSlotGenerator)["probability_LifeBuoyChip"].Float = 0.02f;
       },
       "buoys without a flood"},
      {"a buoy placed without a flood", [](LevelDesign& d) { d.slots[0].content[0].name = "LifeBuoyChip"; },
       "without a flood"},
      {"a loop cut by a wall",
       [](LevelDesign& d) {
         River(d, {0, 0}, Side::Right), River(d, {1, 0}, Side::Top), River(d, {1, 1}, Side::Left),
             River(d, {0, 1}, Side::Bottom);
         LevelExtension& walls = d.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
         SlotExtension record{.coord = {1, 0}};
         // "v" is the left wall of (1, 0), which lies just where the river from (0, 0) flows
         // across.
         Param(record.parameters, "v").SetInt(1);
         walls.slots.push_back(record);
       },
       "cut by a wall"},
      {"a teleport whose chips fall back into it",
       [](LevelDesign& d) {
         // A chip sent to (2, 2) falls through (2, 1) to (2, 0) and is sent up again without end.
         Add(d, {2, 0}, kTeleport)["target"].coordinate = {2, 2};
       },
       "back into itself"},
      {"a timer alone",
       [](LevelDesign& d) {
         LevelGoalInfo timer{.type = "TimerGoal"};
         timer["timer"].SetInt(60);
         d.goals = {timer};
       },
       "only goal"},
      {"two timers with a goal",
       [](LevelDesign& d) {
         LevelGoalInfo timer{.type = "TimerGoal"};
         timer["timer"].SetInt(60);
         // The stars goal is the one that decides the level here; next to it, even two timers are
         // in order.
         d.goals = {{.type = "StarsGoal"}, timer, timer};
       },
       ""},
      {"a colour goal beyond the colours",
       [](LevelDesign& d) {
         d.colorCount = 3;
         LevelGoalInfo colours{.type = "ColorCollectionGoal"};
         colours["count"].SetInt(4);
         // The goal asks for colours 0 to 3, but with three colours the level has only 0 to 2.
         for (int i = 0; i < 4; ++i) colours[fmt::format("count_{}", i)].SetInt(5);
         d.goals = {colours};
       },
       "without its colours"},
      {"a lock of eight layers on a chain level",
       [](LevelDesign& d) {
         d.type = std::string(kChainRule);
         SlotContent& lock = Add(d, {2, 2}, kLockBlock, SlotContent::Type::Block);
         lock["layer"].SetInt(8), lock["color"].SetInt(1);
       },
       "layer of 1 to 7"},
      {"a lock over the cells under it, which nothing else feeds",
       [](LevelDesign& d) {
         d.type = std::string(kChainRule);
         SlotContent& lock = Add(d, {2, 2}, kLockBlock, SlotContent::Type::Block);
         // No physic is set, so chips only drop down their columns, and both (2, 1) and (2, 0) lie
         // in the shadow of the lock.
         lock["layer"].SetInt(4), lock["color"].SetInt(1);
       },
       "no chip can fall into (2, 0)"},
      {"a lock that the chips slide past",
       [](LevelDesign& d) {
         d.type = std::string(kChainRule);
         // The one difference from the case before: chips can now slide in under the lock from
         // columns 1 and 3.
         d.chipPhysic = "Realistic";
         SlotContent& lock = Add(d, {2, 2}, kLockBlock, SlotContent::Type::Block);
         lock["layer"].SetInt(4), lock["color"].SetInt(1);
       },
       ""},
      {"ice, which creeps over chips, where chips do not slide",
       [](LevelDesign& d) {
         // The ice lies in the bottom row with no cell under it, so it cuts off nothing yet. The
         // fault is that it can spread to where it would.
         Add(d, {2, 0}, kIce, SlotContent::Type::Block);
       },
       "ice spreads"},
      {"ice that the chips slide past",
       [](LevelDesign& d) {
         d.chipPhysic = "Realistic";
         Add(d, {2, 2}, kIce, SlotContent::Type::Block);
       },
       ""},
      {"a row of ice with nothing to slide past beneath its middle",
       [](LevelDesign& d) {
         d.chipPhysic = "Realistic";
         // Chips slide in from the columns next door. (1, 1) can be fed from (0, 2) and (3, 1)
         // from (4, 2), but all three cells above (2, 1) are ice.
         for (int x = 1; x <= 3; ++x) Add(d, {x, 2}, kIce, SlotContent::Type::Block);
       },
       "no chip can fall into (2, 1)"},
      {"a sandwich over the cells under it, which nothing else feeds",
       [](LevelDesign& d) {
         SlotContent& sandwich = Add(d, {2, 2}, kSandwich, SlotContent::Type::Block);
         sandwich["layer"].SetInt(2);
       },
       "no chip can fall into (2, 0)"},
      {"a teleport whose chips come back to it once the lock between opens",
       [](LevelDesign& d) {
         d.type = std::string(kChainRule);
         // The lock at (2, 1) keeps the ring from closing at the start. The linter has to judge
         // the column as it will be once the lock is gone.
         SlotContent& lock = Add(d, {2, 1}, kLockBlock, SlotContent::Type::Block);
         lock["layer"].SetInt(4), lock["color"].SetInt(1);
         Add(d, {2, 0}, kTeleport)["target"].coordinate = {2, 2};
       },
       "back into itself"},
      {"ingredients that no generator makes",
       [](LevelDesign& d) {
         LevelGoalInfo goal{.type = "IngredientsGoal"};
         goal["target"].SetInt(2);
         goal["active"].SetInt(1);
         d.goals = {goal};
         // With the holder in place, the missing supply is what remains to be reported.
         Add(d, {2, 0}, kIngredientHolder);
       },
       "no generator that makes them"},
      {"a region under a wall with no generator of its own",
       [](LevelDesign& d) {
         LevelExtension& walls = d.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
         SlotExtension record{.coord = {4, 1}};
         // "h" is the bottom wall of (4, 1), so (4, 0) is cut off from its column and has no
         // generator under the wall.
         Param(record.parameters, "h").SetInt(1);
         walls.slots.push_back(record);
       },
       "no chip can fall into (4, 0)"},
      {"a second record of a cell, which the board leaves out",
       [](LevelDesign& d) {
         LevelExtension& walls = d.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
         SlotExtension first{.coord = {4, 1}}, second{.coord = {4, 1}};
         Param(first.parameters, "v").SetInt(1);
         // If this second record counted, its bottom wall would cut off (4, 0) as in the case
         // before. The first record alone puts a wall on the left of (4, 1), which does not hinder
         // a fall down the column.
         Param(second.parameters, "h").SetInt(1);
         walls.slots.push_back(first), walls.slots.push_back(second);
       },
       ""},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh level, so a change cannot leak into the next one.
    LevelDesign design = Make({"......", "......", "......", "......"});
    c.change(design);
    design.thirdStarScore = 3, design.secondStarScore = 2, design.firstStarScore = 1;
    // The linter reads the level as text, so each change also has to survive Serialize. The 1 is
    // the same number that Make gives the design.
    const std::vector<std::string> faults = LintLevel(design.Serialize(), 1);
    // An empty fault demands a level with no faults at all. A named one only has to be among those
    // reported, as one change can bring several.
    if (c.fault.empty()) {
      EXPECT_TRUE(faults.empty()) << c.what << ": " << (faults.empty() ? "" : faults[0]);
    } else {
      EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& f) { return f.find(c.fault) != f.npos; }))
          << c.what;
    }
  }
}

}  // namespace
}  // namespace match3
