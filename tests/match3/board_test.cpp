/*
 * Plays the match-three board without graphics: a board is written as rows of letters, stepped in
 * small time slices, and judged by its chips, score, moves and the events it raised. Make turns
 * the letters into a level design, and Settle steps the board until it rests, which has to happen
 * before a swap and again before its result is read. Most boards lack generators, so the chips
 * that vanished can be counted exactly. The later tests cover the event bridge to project
 * listeners, the bonuses and saves, the deep board, the automatic player and the session record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/project.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

// A board from rows of letters, the top row first: R G B Y P O are the colours in that order, S a stone, lower case a
// red bomb (h v x lines, b square, r rocket, c colour), '.' an empty slot, '#' no slot. No generator feeds it unless
// asked, so what a move clears stays clear.
struct Fixture {
  std::vector<std::string> rows;
  int moves = 10;
  bool generators = false;
  std::vector<LevelGoalInfo> goals;
  std::string bonus;
  std::vector<std::pair<Int2, Side>> walls;
  // 0 means an ordinary board. A positive value makes Make treat the upper half of the rows as the
  // visible window, so it should equal the number of rows: 8 rows give a field 4 high over a depth
  // of 8.
  int deepHeight = 0;
};

LevelDesign Make(const Fixture& f) {
  LevelDesign design;
  design.type = "MatchThreeSwapRule";
  design.bonus = f.bonus;
  design.number = 1;
  // With random colours off, the letters keep the colours they name; 6 covers all the letters in
  // use.
  design.randomizeColors = false;
  design.colorCount = 6;
  design.movesCount = f.moves;
  const int height = static_cast<int>(f.rows.size());
  design.deep = f.deepHeight > 0;
  design.deepHeight = design.deep ? f.deepHeight : 12;
  design.fieldSize = {static_cast<int>(f.rows[0].size()), design.deep ? height / 2 : height};
  design.goals = f.goals;
  // A design without a goal of its own gets this one.
  if (design.goals.empty()) design.goals.push_back({.type = "StarsGoal"});
  // The star scores lie far above what a small board earns, where a line of three scores 3 points,
  // and they descend by one from the third star to the first.
  design.thirdStarScore = 100000;
  design.secondStarScore = 99999;
  design.firstStarScore = 99998;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < std::ssize(f.rows[row]); ++x) {
      const char c = f.rows[row][x];
      if (c == '#') continue;
      // Rows are written from the top while y grows upwards, so the row index is flipped: of four
      // rows the first has y 3 and the third y 1. A '#' has been skipped by now and gets no slot.
      SlotSettings slot{.position = {x, height - 1 - row}};
      const std::string_view colours = "RGBYPO";
      const std::string_view bombs = "hvxbrc";
      std::string name;
      int colour = 0;
      // The letter's place in the string is the colour's number, so R is 0 and B is 2. The search
      // is case-sensitive, which keeps B, a blue chip, apart from b, a bomb.
      if (colours.find(c) != std::string_view::npos) name = "SimpleChip", colour = static_cast<int>(colours.find(c));
      if (c == 'S') name = "StoneChip";
      constexpr ChipKind kinds[] = {ChipKind::LineBombH,  ChipKind::LineBombV, ChipKind::CrossBomb,
                                    ChipKind::SquareBomb, ChipKind::Rocket,    ChipKind::ColorBomb};
      // The bomb letters and the kinds array are parallel: the letter's place in "hvxbrc" picks
      // the kind, so both must change together. The colour stays 0 here, which makes every bomb
      // red.
      if (bombs.find(c) != std::string_view::npos) name = std::string(TemplateName(kinds[bombs.find(c)]));
      // For '.' the name is still empty, and the slot is added without a chip.
      if (!name.empty()) {
        SlotContent chip{.name = name, .type = SlotContent::Type::Chip};
        chip["color"].SetInt(colour);
        slot.content.push_back(chip);
      }
      // Only slots of the top row generate; the rest of the board refills by falling.
      if (f.generators && row == 0)
        slot.content.push_back({.name = "SlotGenerator", .type = SlotContent::Type::Modifier});
      design.slots.push_back(slot);
    }
  }
  LevelExtension walls{.type = "Wall"};
  for (const auto& [cell, side] : f.walls) {
    SlotExtension wall{.coord = cell};
    Param(wall.parameters, "side").SetInt(static_cast<int>(side));
    walls.slots.push_back(wall);
  }
  // The wall extension is added even when it has no walls.
  design.extensions.push_back(walls);
  return design;
}

LevelGoalInfo Colours(int red) {
  // The goal tracks one colour, number 0, which is red in Make's numbering, and the argument is
  // how many of it are wanted.
  LevelGoalInfo goal{.type = "ColorCollectionGoal"};
  goal["count"].SetInt(1);
  goal["count_0"].SetInt(red);
  return goal;
}

// Steps until the board waits for a move (or ends), collecting what it raised.
bool Settle(Board& board, std::vector<BoardEvent>* events = nullptr, float fps = 60) {
  // At most 30 seconds of board time are played; a board that has not settled by then gives false,
  // which the callers assert on.
  for (float t = 0; t < 30; t += 1 / fps) {
    board.Step(1 / fps);
    // The queue is emptied after each step. Without a list the events are dropped, so a test that
    // needs them must pass one or step by itself.
    for (BoardEvent& e : board.TakeEvents()) {
      if (events) events->push_back(e);
    }
    // A finished board and one that waits for an offer of extra moves both count as settled, as
    // neither goes on by itself.
    if (board.IsFinished() || board.IsWaitingForMoves()) return true;
    // Wait is trusted only after 0.3 seconds and with no swap under way, so that a call right
    // after a swap does not return before the swap has had any effect.
    if (board.Mode() == PlayingMode::Wait && !board.IsSwapping() && t > 0.3f) {
      // Whatever this extra step raises stays in the board's queue when Settle returns, and comes
      // out with the next TakeEvents.
      board.Step(1 / fps);  // the wait's first step sends a board that can still fall back to falling
      if (board.Mode() == PlayingMode::Wait) return true;
    }
  }
  return false;
}

int Count(const Board& board, auto&& condition) {
  // The board keeps its chips as pairs of id and chip; the condition sees the chip alone.
  return static_cast<int>(std::ranges::count_if(board.Chips(), [&](const auto& e) { return condition(e.second); }));
}

// The seed makes a run repeatable. Hints are off, so a board that rests for long does not start to
// flash a move.
const Board::Options kOptions{.seed = 5, .showHints = false};

// Nothing matches at the start. In the row at y 1, RRGRY, swapping (2, 1) with (3, 1) gives RRRGY:
// a red line over x 0 to 2. Many tests play this one move.
const std::vector<std::string> kLineOfThree = {
    "BYBYB",
    "YBGBY",
    "RRGRY",
    "BYBYB",
};

TEST(Swap, AMatchSpendsAMoveAndClearsItsLine) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(board.Chips().size(), 20u);
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
  // One point for each chip of the line.
  EXPECT_EQ(board.Score(), 3);
  EXPECT_EQ(board.Chips().size(), 17u);
  // Without generators nothing refills the three columns, so the gap ends up in the top row at y
  // 3.
  for (const int x : {0, 1, 2}) EXPECT_EQ(board.ChipAt({x, 3}), nullptr) << "the column fell by one";
  for (const auto& [id, chip] : board.Chips()) EXPECT_EQ(chip.local, Vec2(0)) << "every chip rests at its centre";
}

TEST(Swap, OneThatMatchesNothingIsUndoneForFree) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  const int before = board.ChipAt({0, 0})->id;
  std::vector<BoardEvent> events;
  // True means only that the swap was accepted. That it matches nothing shows later, when the
  // board raises SwapFailed, puts both chips back and charges no move.
  ASSERT_TRUE(board.SwapByPlayerRoutine({0, 0}, {0, 1}));
  ASSERT_TRUE(Settle(board, &events));
  EXPECT_EQ(board.MovesLeft(), 10);
  EXPECT_EQ(board.ChipAt({0, 0})->id, before);
  EXPECT_TRUE(std::ranges::any_of(events, [](const BoardEvent& e) { return e.type == BoardEvent::Type::SwapFailed; }));
}

// While a lesson limits the cells, a swap needs both of its cells among them, however it is asked for.
TEST(Swap, ALessonsCellsHoldForEverySwap) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  board.interactive = std::vector<Int2>{{2, 1}};
  // This swap would make a line, but (3, 1) is not open yet. Once that cell is added, the same
  // call succeeds.
  EXPECT_FALSE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  EXPECT_FALSE(board.SwapByPlayer({2, 1}, Side::Right));
  board.interactive->push_back({3, 1});
  EXPECT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
}

// A line's chips gather into its centre as they vanish, whether or not the line leaves a bomb: here the slot that the
// swap moved into the line.
TEST(Swap, AMatchedLineGathersIntoItsCentre) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  // The chip is followed by its id, which still names it after the swap and the match have changed
  // the board around it.
  const int leftmost = board.ChipAt({0, 1})->id;
  const float startX = board.Chips().at(leftmost).world.x;
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  // Up to two seconds of steps, one frame at a time, to stop in the short span when the chip is
  // being destroyed but still exists.
  for (int i = 0; i < 120 && !board.Chips().at(leftmost).destroying; ++i) board.Step(1 / 60.f);
  ASSERT_TRUE(board.Chips().at(leftmost).destroying);
  board.Step(1 / 60.f);
  board.Step(1 / 60.f);
  const Chip& chip = board.Chips().at(leftmost);
  // gatherTo is an index into the board's slots, and a negative value would mean that the chip
  // gathers nowhere. The expected centre is (2, 1), where the swapped chip arrived, and not (1,
  // 1), the middle of the three.
  ASSERT_GE(chip.gatherTo, 0);
  EXPECT_EQ(board.Slots()[chip.gatherTo].position, (Int2{2, 1}));
  EXPECT_GT(chip.world.x, startX + 0.01f) << "it moves towards the centre";
}

// After the hint's delay the board flashes a move, unless the attempt turned hints off or a lesson limits the cells.
TEST(Swap, AMoveIsHintedOnlyWhileHintsAreOnAndEveryCellIsOpen) {
  for (const int c : {0, 1, 2}) {
    SCOPED_TRACE(c == 0 ? "hints on" : c == 1 ? "hints off" : "a lesson's cells");
    Board board(Make({.rows = kLineOfThree}), {.seed = 5});
    if (c == 1) board.ShowHints(false);
    // The two open cells are exactly those of the winning swap, so a move is there to be hinted;
    // the limit itself must keep the board silent.
    if (c == 2) board.interactive = std::vector<Int2>{{2, 1}, {3, 1}};
    std::vector<BoardEvent> events;
    // Twelve seconds without a move outlast the hint's delay.
    for (float t = 0; t < 12; t += 1 / 60.f) {
      board.Step(1 / 60.f);
      for (BoardEvent& e : board.TakeEvents()) events.push_back(e);
    }
    const bool hinted =
        std::ranges::any_of(events, [](const BoardEvent& e) { return e.type == BoardEvent::Type::Hint; });
    EXPECT_EQ(hinted, c == 0);
    // The flashing chips must agree with the event: a hint that is told but not shown, or shown
    // but not told, fails here.
    EXPECT_EQ(Count(board, [](const Chip& chip) { return chip.flashing; }) > 0, c == 0);
  }
}

// The board's queue, handed to the bridge as the controller does, reaches a project listener in the order of play:
// the level waits, the move's three chips are crushed and then destroyed, and the loss ends the attempt
// and drops every listener.
TEST(ProjectEvents, APlayedMoveReachesAListenerInOrder) {
  // One move and no offer of more, so running out ends the level at once instead of leaving the
  // board waiting for an answer.
  Board board(Make({.rows = kLineOfThree, .moves = 1}), {.seed = 5, .hasMoreMovesOffer = false, .showHints = false});
  ProjectEventBridge bridge;
  std::vector<std::string> heard;
  // The name is copied into the listener, while the list is taken by reference and has to outlive
  // it. The end of the attempt drops these listeners before the list goes.
  const auto log = [&](std::string name) { return [&heard, name] { heard.push_back(name); }; };
  Project::onStartWaitingNextMove.Add(log("wait"));
  Project::onChipCrush.Add(log("crush"));
  Project::onSlotContentPrepareToDestroy.Add([&](int chip) { heard.push_back(fmt::format("prepare {}", chip)); });
  Project::onSlotContentDestroyed.Add([&](int chip) { heard.push_back(fmt::format("destroyed {}", chip)); });
  Project::onSomeContentDestroyed.Add(log("some"));
  Project::onLevelFailed.Add(log("failed"));
  Project::onLevelEnd.Add(log("end"));
  Project::onSwapSuccess.Add(log("swap"));
  Project::onScoreChanged.Add(log("score"));
  std::vector<int> hitSlots;
  Project::onHitSolution.Add([&](const std::vector<int>& slots) {
    heard.push_back("hit");
    hitSlots = slots;
  });
  const auto play = [&] {
    std::vector<BoardEvent> events;
    const bool settled = Settle(board, &events);
    // Events reach the bridge after the board has settled, so a listener hears them in order but
    // sees the board as it stands at the end.
    for (const BoardEvent& event : events) bridge.Raise(event, board);
    return settled;
  };
  ASSERT_TRUE(play());
  EXPECT_EQ(heard, (std::vector<std::string>{"wait"}));
  heard.clear();
  std::vector<int> line;  // the red chips that the swap lines up
  // Before the swap the reds stand at x 0, 1 and 3; the slots of the finished line, used further
  // down, are 0, 1 and 2.
  for (const int x : {0, 1, 3}) line.push_back(board.ChipAt({x, 1})->id);
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(play());
  ASSERT_TRUE(board.IsFinished());

  ASSERT_GE(heard.size(), 2u);
  EXPECT_EQ(std::vector(heard.end() - 2, heard.end()), (std::vector<std::string>{"failed", "end"}));
  for (const int chip : line) {
    const auto prepare = std::ranges::find(heard, fmt::format("prepare {}", chip));
    const auto destroyed = std::ranges::find(heard, fmt::format("destroyed {}", chip));
    ASSERT_NE(prepare, heard.end()) << chip;
    ASSERT_NE(destroyed, heard.end()) << chip;
    // The neighbours in the list are checked, not just the order: "crush" stands directly before
    // this chip's preparation, and "some" directly after its destruction.
    EXPECT_EQ(*(prepare - 1), "crush") << "a chip is crushed as its destruction starts";
    EXPECT_LT(prepare, destroyed);
    EXPECT_EQ(*(destroyed + 1), "some");
  }
  // The swap succeeds before anything is hit; the line is hit as one, and each chip's points are told.
  const auto swap = std::ranges::find(heard, "swap");
  ASSERT_NE(swap, heard.end());
  EXPECT_EQ(swap, heard.begin());
  EXPECT_EQ(std::ranges::count(heard, "hit"), 1);
  std::vector<int> lineSlots;
  // A slot's number is its distance from the start of the slot array, the same numbering that the
  // hit event carries. Both lists are sorted, since only the set of slots matters here.
  for (const int x : {0, 1, 2}) lineSlots.push_back(static_cast<int>(board.SlotAt({x, 1}) - board.Slots().data()));
  std::ranges::sort(hitSlots);
  std::ranges::sort(lineSlots);
  EXPECT_EQ(hitSlots, lineSlots);
  EXPECT_LT(std::ranges::find(heard, "hit"), std::ranges::find(heard, "score"));
  EXPECT_EQ(std::ranges::count(heard, "score"), 3);
  EXPECT_EQ(std::ranges::count(heard, "crush"), 3);
  EXPECT_EQ(std::ranges::count(heard, "some"), 3);
  EXPECT_TRUE(Project::onLevelEnd.IsEmpty()) << "the attempt's end drops its listeners";
}

// A chain is told as the finger comes down, at every change, and with its slots as the finger lifts.
TEST(ProjectEvents, AChainIsToldAsItBeginsAndWithItsSlotsAsItIsLetGo) {
  LevelDesign design = Make({.rows = kLineOfThree});
  // Only the rule's type changes; the board's letters stay as they are.
  design.type = std::string(kChainRule);
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ProjectEventBridge bridge;
  std::vector<std::string> heard;
  std::vector<int> released;
  Project::onStartFillingStack.Add([&] { heard.push_back("start"); });
  Project::onStackCountChanged.Add([&] { heard.push_back("count"); });
  Project::onReleaseStack.Add([&](const std::vector<int>& slots) {
    heard.push_back("release");
    released = slots;
  });
  ASSERT_TRUE(board.StartChain());
  ASSERT_TRUE(board.AddToChain({0, 1}));
  ASSERT_TRUE(board.AddToChain({1, 1}));
  ASSERT_TRUE(board.ReleaseChain());
  // No step is made in between: the four calls above queue their events themselves.
  for (const BoardEvent& event : board.TakeEvents()) bridge.Raise(event, board);
  ASSERT_GE(heard.size(), 4u);
  // The first four are compared, as the release may be followed by events of its own.
  EXPECT_EQ(std::vector(heard.begin(), heard.begin() + 4),
            (std::vector<std::string>{"start", "count", "count", "release"}));
  const auto slot = [&](Int2 at) { return static_cast<int>(board.SlotAt(at) - board.Slots().data()); };
  EXPECT_EQ(released, (std::vector{slot({0, 1}), slot({1, 1})}));
  // The level does not end here, so nothing else drops the listeners. They point at this test's
  // local lists and would be called by the next test.
  Project::ClearDelegates();
}

TEST(Swap, ADragShorterThanHalfACellDoesNothing) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  const Vec2 from = Board::SlotCenter({2, 1});
  EXPECT_FALSE(board.Drag(from, from + Vec2(kSlotOffset * 0.45f, 0)));
  // The drag goes a full cell to the right and 0.9 of a cell up, an angle of about 42 degrees, so
  // right wins over up. That swap makes the red line, which is why a move is spent.
  EXPECT_TRUE(board.Drag(from, from + Vec2(kSlotOffset, kSlotOffset * 0.9f)));  // the first side within 45 degrees
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
}

TEST(Moves, TwoChipsOfOneColourAreNeverAMove) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  // Swapping two plain chips of one colour changes nothing on the board, so the search must not
  // offer it.
  for (const Move& move : board.FindMoves()) {
    const Chip* a = board.ChipAt(move.from);
    const Chip* b = board.ChipAt(move.to);
    EXPECT_FALSE(a->kind == ChipKind::Simple && b->kind == ChipKind::Simple && a->color == b->color);
  }
  // On an empty list the loop above would pass without testing anything.
  EXPECT_FALSE(board.FindMoves().empty());
}

TEST(Walls, CutTheLinesThatCrossThem) {
  // The wall stands between x 1 and x 2. It does not part the two swapped cells, so the swap is
  // accepted, but it splits the red line, and the move is undone for free.
  Board board(Make({.rows = kLineOfThree, .walls = {{{1, 1}, Side::Right}}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 10);  // R R | R: no line
  // The saved attempt keeps each extension's own records.
  EXPECT_NE(board.SessionXml().find(R"x(<Wall><info><slot coord="(1, 1)"><param name="side" value="0")x"),
            std::string::npos);
}

TEST(Walls, StopAChipFallingButNotABlast) {
  // The red at the top of the left column has an empty slot under it.
  const std::vector<std::string> rows = {"RYB", ".BY", "GYB"};
  Board open(Make({.rows = rows}), kOptions);
  ASSERT_TRUE(Settle(open));
  EXPECT_NE(open.ChipAt({0, 1}), nullptr) << "with no wall it falls";
  // The wall is on the top side of the empty cell, so the red at y 2 stays where it is, with
  // nothing under it.
  Board walled(Make({.rows = rows, .walls = {{{0, 1}, Side::Top}}}), kOptions);
  ASSERT_TRUE(Settle(walled));
  EXPECT_EQ(walled.ChipAt({0, 1}), nullptr);
  ASSERT_NE(walled.ChipAt({0, 2}), nullptr);
  EXPECT_EQ(walled.ChipAt({0, 2})->color, ItemColor::Red);

  // Two line bombs mixed clear their row and column through the wall before the last cell of the row.
  Board blasted(Make({.rows = {"BYBYB", "YBGBY", "GhvGY", "BYBYB"}, .walls = {{{3, 1}, Side::Right}}}), kOptions);
  ASSERT_TRUE(Settle(blasted));
  // The chip in the last cell of the row, past the wall on the right side of (3, 1). Its id is
  // kept, because the cell may hold another chip after the fall.
  const int beyond = blasted.ChipAt({4, 1})->id;
  ASSERT_TRUE(blasted.SwapByPlayerRoutine({1, 1}, {2, 1}));
  ASSERT_TRUE(Settle(blasted));
  EXPECT_EQ(blasted.FindChip(beyond), nullptr) << "the beam went on past the wall";
  // Five cells of the row and four of the column share one, which makes eight.
  EXPECT_EQ(blasted.Chips().size(), 20u - 8u);
}

std::vector<std::string> Transposed(const std::vector<std::string>& rows) {
  // The rows become columns, so the result has one row per letter of the first input row; all rows
  // must have the same length.
  std::vector<std::string> out(rows[0].size(), std::string(rows.size(), ' '));
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  for (int y = 0; y < h; ++y) {
    // Both indices are flipped because y grows upwards. With 4 rows of 5, the letter in row 2 at x
    // 3 is cell (3, 1); it goes to out[1][1], which is cell (1, 3) of a board 5 high.
    for (int x = 0; x < w; ++x) out[w - 1 - x][h - 1 - y] = rows[y][x];  // cell (x, y) goes to (y, x)
  }
  return out;
}

struct BombCase {
  const char* shape;
  std::vector<std::string> rows;
  // The two swapped cells, and below them the cell in which the bomb lies once the board has
  // settled; that differs from the cell it was made in if it falls.
  Int2 from, to;
  ChipKind bomb;
  Int2 at;
};

TEST(Bombs, EachShapeLeavesItsBombWhereThePlayerMoved) {
  // The gap at (2, 1) has a red above it, so the vertical swap completes four in the row. In the
  // transposed board the bomb is made at (1, 2), and the two chips that vanish under it let it
  // fall to (1, 0).
  const std::vector<std::string> four = {"BYBYB", "YBRBY", "RRGRY", "BYBYB"};
  const std::vector<BombCase> cases = {
      {"four in a row", four, {2, 1}, {2, 2}, ChipKind::LineBombH, {2, 1}},
      {"four in a column", Transposed(four), {1, 2}, {2, 2}, ChipKind::LineBombV, {1, 0}},  // and it falls
      {"five in a row", {"BYBYB", "YBRBY", "RRGRR", "BYBYB"}, {2, 1}, {2, 2}, ChipKind::ColorBomb, {2, 1}},
      {"an L", {"BYBYB", "YBRBY", "BYRYB", "RRGRY", "YBYBY"}, {3, 1}, {2, 1}, ChipKind::SquareBomb, {2, 1}},
      {"a block of four", {"BYBY", "YRRB", "BRGR", "YBYB"}, {3, 1}, {2, 1}, ChipKind::Rocket, {2, 1}},
  };
  for (const BombCase& c : cases) {
    Board board(Make({.rows = c.rows}), kOptions);
    ASSERT_TRUE(Settle(board));
    ASSERT_EQ(board.MovesLeft(), 10) << c.shape << ": nothing matched before the move";
    ASSERT_TRUE(board.SwapByPlayerRoutine(c.from, c.to)) << c.shape;
    ASSERT_TRUE(Settle(board)) << c.shape;
    const Chip* bomb = board.ChipAt(c.at);
    ASSERT_NE(bomb, nullptr) << c.shape;
    EXPECT_EQ(bomb->kind, c.bomb) << c.shape;
    EXPECT_EQ(bomb->color, ItemColor::Red) << c.shape;
    // Exactly one bomb: the longer shapes contain shorter lines, which must not leave bombs of
    // their own.
    EXPECT_EQ(board.BombsMade(), 1) << c.shape;
  }
}

TEST(Bombs, ASquareBombInACornerHitsOnlyTheCellsBesideIt) {
  // The bomb goes in the match; its blast takes (0, 1) and (1, 1) with it.
  Board board(Make({.rows = {"YBYB", "BYBY", "GBYG", "bRGR"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 0}, {3, 0}));
  ASSERT_TRUE(Settle(board));
  // The bomb counts as red and completes the line with the two reds beside it. Those three and two
  // more from the blast make five; (1, 0), also next to the bomb, already belongs to the line.
  EXPECT_EQ(board.Chips().size(), 16u - 5u);
}

// A line bomb's blast is told as one hit over its own slot and every slot its wave reaches, in the wave's order; two
// square bombs' rings are told as one, the meeting cell left out.
TEST(Bombs, ABlastIsToldWithTheSlotsItReaches) {
  const auto hitsOf = [](Board& board, Int2 cell) {
    std::vector<std::vector<Int2>> told;
    // The strike is made as a booster, outside any swap, and the three calls must come in this
    // order. An empty result means that the booster could not begin, which the caller asserts
    // against.
    if (!board.BeginBooster()) return told;
    board.StrikeCell(cell);
    board.EndBooster();
    for (int frame = 0; frame < 120; ++frame) {
      board.Step(1 / 60.f);
      for (const BoardEvent& e : board.TakeEvents()) {
        // Each hit becomes one list of positions, in the order the event gives them, so the wave's
        // order can be compared.
        if (e.type != BoardEvent::Type::HitSolution) continue;
        told.emplace_back();
        for (const int slot : e.slots) told.back().push_back(board.Slots()[slot].position);
      }
    }
    return told;
  };
  Board line(Make({.rows = {"BYBYB", "YBGBY", "GBhBY", "BYBYB"}}), kOptions);
  ASSERT_TRUE(Settle(line));
  const auto told = hitsOf(line, {2, 1});
  ASSERT_FALSE(told.empty());
  // The wave runs outwards from the bomb's own cell, the right one before the left at each
  // distance.
  EXPECT_EQ(told.front(), (std::vector<Int2>{{2, 1}, {3, 1}, {1, 1}, {4, 1}, {0, 1}}));

  Board squares(Make({.rows = {"BYBYB", "YBGBY", "GbbYG", "BYBYB"}}), kOptions);
  ASSERT_TRUE(Settle(squares));
  ASSERT_TRUE(squares.SwapByPlayerRoutine({1, 1}, {2, 1}));
  std::vector<int> ring;
  // The search stops at the first frame that tells of a hit, so later chain reactions do not
  // replace the ring.
  for (int frame = 0; frame < 60 && ring.empty(); ++frame) {
    squares.Step(1 / 60.f);
    for (const BoardEvent& e : squares.TakeEvents()) {
      if (e.type == BoardEvent::Type::HitSolution) ring = e.slots;
    }
  }
  // On this board of 5 by 4 no cell is more than two away from the meeting cell (2, 1), which
  // leaves 20 - 1 = 19.
  EXPECT_EQ(ring.size(), 19u) << "the board's cells within two of the meeting cell, but that one";
}

TEST(Mixes, TwoLineBombsClearARowAndAColumn) {
  Board board(Make({.rows = {"BYBYB", "YBGBY", "GhvGY", "BYBYB"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({1, 1}, {2, 1}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
  // The mix is counted and costs one move, just as a match does.
  EXPECT_EQ(board.MixesMade(), 1);
  EXPECT_EQ(board.Chips().size(), 20u - 8u);  // the five of the row and three more of the column
}

// A mix's wave shoves chips further off than a bomb's own: five cells beside the row and the column it runs down.
TEST(Mixes, ALineMixsWaveShovesChipsFurtherThanABombsOwn) {
  Board board(Make({.rows = {"PORGBYP", "BYPORGB", "RGBYPOR", "PORGBYP", "BYPORGB", "hvBYPOR"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({0, 0}, {1, 0}));
  float most = 0;
  for (int frame = 0; frame < 60; ++frame) {
    board.Step(1 / 60.f);
    board.TakeEvents();
    // The corner (6, 5) is five columns from the column through the meeting cell (1, 0) and five
    // rows above its row. The push may fade again, so its largest value is kept, and a frame in
    // which the cell is empty is passed over.
    if (const Chip* corner = board.ChipAt({6, 5})) most = std::max(most, engine::Length(corner->impuls));
  }
  EXPECT_EQ(board.MixesMade(), 1);
  EXPECT_GT(most, 0.5f);
}

TEST(Mixes, AColourBombWithAChipTakesEveryChipOfItsColour) {
  Board board(Make({.rows = {"BYRYB", "YRGBY", "GcBGR", "BYBRB"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  // The red chip comes from (1, 2), and three more reds are spread over the board where no line
  // could reach them together.
  ASSERT_TRUE(board.SwapByPlayerRoutine({1, 1}, {1, 2}));  // with a red chip
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(Count(board, [](const Chip& c) { return c.color == ItemColor::Red; }), 0);
  // The colour bomb is red itself in Make's numbering, but it is asked for by kind as well, so
  // that one left over in any colour would show.
  EXPECT_EQ(Count(board, [](const Chip& c) { return c.kind == ChipKind::ColorBomb; }), 0);
  EXPECT_EQ(board.MovesLeft(), 9);
}

// A mix is complimented once the board falls after it: the compliment adds its score, and is told with it once the
// score holds it.
TEST(Compliments, AMixAddsItsBonusToTheScore) {
  Board board(Make({.rows = {"BYBYB", "YBGBY", "GhvGY", "BYBYB"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  const ScoreBonus* mix = board.FindScoreBonus("Mix");
  ASSERT_NE(mix, nullptr);
  // Above 1, so that the bonus cannot be taken for the single point of a chip.
  EXPECT_GT(mix->score, 1);
  ASSERT_TRUE(board.SwapByPlayerRoutine({1, 1}, {2, 1}));
  std::vector<BoardEvent> events;
  ASSERT_TRUE(Settle(board, &events));
  const auto told = std::ranges::find(events, BoardEvent::Type::Feedback, &BoardEvent::type);
  ASSERT_NE(told, events.end());
  EXPECT_EQ(told->name, "Mix");
  EXPECT_EQ(told->value, mix->score);
  EXPECT_EQ(std::ranges::count(events, BoardEvent::Type::Feedback, &BoardEvent::type), 1);
  // The score just before it, and with it.
  std::vector<int> scores;
  // The scores are collected up to the compliment's own event. The last step between them must be
  // the whole bonus, which shows that the score was raised before the compliment was told.
  for (auto e = events.begin(); e != told; ++e) {
    if (e->type == BoardEvent::Type::ScoreChanged) scores.push_back(e->value);
  }
  // Two values are needed to take a difference, so at least one score must have been told before
  // the bonus.
  ASSERT_GE(scores.size(), 2u);
  EXPECT_EQ(scores.back() - scores[scores.size() - 2], mix->score);
  EXPECT_EQ(board.FindScoreBonus("LongLine1"), nullptr) << "the chain's compliments are not the swap's";
}

TEST(Mixes, TheMoveSearchRanksAMixAboveAnyLine) {
  Board board(Make({.rows = {"BYBYB", "YBGBY", "GhvGY", "BYBYB"}}), kOptions);
  ASSERT_TRUE(Settle(board));
  const std::vector<Move> moves = board.FindMoves();
  const auto best = std::ranges::max_element(moves, {}, &Move::potencial);
  // An empty list would give end(), which must not be read.
  ASSERT_NE(best, moves.end());
  // A mix has this fixed rank; the red, blue and other chips around it offer ordinary moves that
  // must stay below it.
  EXPECT_EQ(best->potencial, 1000);
}

TEST(Stones, BreakBesideAMatchButNotInABlast) {
  LevelGoalInfo stones{.type = "StoneCollectionGoal"};
  Board board(Make({.rows = {"BYBYB", "YBGBY", "RRGRY", "SYBSB"}, .goals = {stones}}), kOptions);
  ASSERT_TRUE(Settle(board));
  // The line covers x 0 to 2 at y 1. The stone at (0, 0) touches it from below, while the one at
  // (3, 0) lies under the green chip that the swap put at (3, 1).
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  // (0, 0) lay under the line and broke; (3, 0) lay beside no matched chip.
  EXPECT_EQ(Count(board, [](const Chip& c) { return c.kind == ChipKind::Stone; }), 1);
  EXPECT_EQ(board.GoalRemaining(board.Goals()[0]), 1);
}

TEST(Falling, AChipFallsTheWholeColumnAndStopsAtItsCentre) {
  // The step's length must not change the outcome: at 20 frames a second one step is 0.05 seconds,
  // long enough for a fast chip to overshoot its slot if the fall did not stop it there.
  for (const float fps : {60.f, 50.f, 20.f}) {
    Board board(Make({.rows = {"R##", ".##", ".##", ".##", ".##", ".##", ".##", ".##", "GGB", "BBG"}}), {.seed = 1});
    ASSERT_TRUE(Settle(board, nullptr, fps)) << fps;
    // The red starts at y 9 and falls seven cells onto the two full rows. The other columns have
    // no slots above those rows, so it cannot slide aside.
    const Chip* chip = board.ChipAt({0, 2});
    ASSERT_NE(chip, nullptr) << fps;
    EXPECT_EQ(chip->color, ItemColor::Red);
    EXPECT_EQ(chip->local, Vec2(0)) << fps;
    EXPECT_LT(board.Time(), 3) << fps;
  }
}

TEST(Falling, GeneratorsRefillTheBoard) {
  Board board(Make({.rows = {"BYBYB", "YBGBY", "RRGRY", "BYBYB"}, .generators = true}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  // A slot's chip is an id, and 0 stands for none.
  for (const Slot& slot : board.Slots()) EXPECT_NE(slot.chip, 0) << slot.position.ToString();
}

TEST(Goals, AllReachedWinsTheLevelAndTheBonusSpendsTheMovesLeft) {
  // The empty name is the case without a bonus: the move spent leaves 4 of 5. The other three must
  // use up the rest before the level ends.
  for (const std::string bonus : {"", "AirstrikeBonus", "BombsBonus", "AutoPlayBonus"}) {
    Board board(Make({.rows = kLineOfThree, .moves = 5, .generators = true, .goals = {Colours(3)}, .bonus = bonus}),
                kOptions);
    ASSERT_TRUE(Settle(board));
    ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1})) << bonus;
    std::vector<BoardEvent> events;
    // A single Settle gives up after 30 seconds, and a bonus may pause or run longer, so it is
    // called up to ten times with the events gathered in one list.
    for (int i = 0; i < 10 && !board.IsFinished(); ++i) Settle(board, &events);
    ASSERT_TRUE(board.IsFinished()) << bonus;
    EXPECT_TRUE(board.IsWon()) << bonus;
    EXPECT_EQ(board.MovesLeft(), bonus.empty() ? 4 : 0) << bonus;
    const auto has = [&](BoardEvent::Type type) {
      return std::ranges::any_of(events, [&](const BoardEvent& e) { return e.type == type; });
    };
    EXPECT_TRUE(has(BoardEvent::Type::TargetIsReached)) << bonus;
    EXPECT_TRUE(has(BoardEvent::Type::LevelComplete)) << bonus;
  }
}

// The bombs bonus puts its bombs on plain chips in the open, never on one under a block: here ice covers the two rows
// that hold most of the plain chips once the line is gone.
TEST(Goals, TheBombsBonusLeavesChipsUnderABlockAlone) {
  LevelDesign design =
      Make({.rows = kLineOfThree, .moves = 6, .generators = true, .goals = {Colours(3)}, .bonus = "BombsBonus"});
  for (SlotSettings& slot : design.slots) {
    // Ice goes on the rows at y 0 and y 2. The row at y 1, where the red line is made, stays free,
    // and so does the top row.
    if (slot.position.y != 0 && slot.position.y != 2) continue;
    SlotContent ice{.name = "Ice", .type = SlotContent::Type::Block};
    ice["layer"].SetInt(1);
    slot.content.push_back(ice);
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  bool isBonus = false;
  // The board is stepped by hand because the check has to run after each step; a bomb wrongly put
  // under ice could be gone by the time the board rests.
  for (float t = 0; t < 60 && !board.IsFinished(); t += 1 / 60.f) {
    board.Step(1 / 60.f);
    board.TakeEvents();
    isBonus = isBonus || board.Mode() == PlayingMode::Bonus;
    for (const Slot& slot : board.Slots()) {
      const Chip* chip = board.ChipAt(slot.position);
      ASSERT_FALSE(slot.HasBlock() && chip && IsBomb(chip->kind)) << slot.position.ToString();
    }
  }
  // If the bonus had never begun, the check inside the loop would have had nothing to catch.
  EXPECT_TRUE(isBonus);
  EXPECT_TRUE(board.IsWon());
  EXPECT_EQ(board.MovesLeft(), 0);
}

// The attempt is written, unforced, once each move has settled, before its goals are checked, and at each pass of
// the complete bonus.
TEST(Saves, FollowEachSettledMoveAndEachPassOfTheBonus) {
  Board board(
      Make({.rows = kLineOfThree, .moves = 5, .generators = true, .goals = {Colours(3)}, .bonus = "BombsBonus"}),
      kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  // Events from the first settling were dropped by Settle, so this list starts with the player's
  // move. Other kinds are left out, which makes a save and its mode neighbours in it.
  std::vector<std::pair<BoardEvent::Type, int>> seen;  // saves and modes, in order
  int bonusPasses = 0;
  for (float t = 0; t < 60 && !board.IsFinished(); t += 1 / 60.f) {
    board.Step(1 / 60.f);
    for (const BoardEvent& e : board.TakeEvents()) {
      if (e.type == BoardEvent::Type::Save) seen.emplace_back(e.type, e.value);
      if (e.type == BoardEvent::Type::ModeChanged) {
        seen.emplace_back(e.type, e.value);
        // Adds 1 for each entry into the bonus mode, as the comparison gives 0 or 1.
        bonusPasses += e.value == static_cast<int>(PlayingMode::Bonus);
      }
    }
  }
  ASSERT_TRUE(board.IsWon());
  ASSERT_GE(bonusPasses, 2) << "the bonus spends its moves over more than one pass";
  const auto mode = [](PlayingMode m) { return std::pair(BoardEvent::Type::ModeChanged, static_cast<int>(m)); };
  const std::pair<BoardEvent::Type, int> save{BoardEvent::Type::Save, 0};
  int saves = 0;
  for (size_t i = 0; i < seen.size(); ++i) {
    // The rule is checked both ways: after each shuffle or bonus mode the next entry must be a
    // save, and below, each save must have one of those modes just before it. A missing save and a
    // surplus one both fail.
    if (seen[i] == mode(PlayingMode::Shuffle) || seen[i] == mode(PlayingMode::Bonus)) {
      ASSERT_LT(i + 1, seen.size());
      EXPECT_EQ(seen[i + 1], save) << "a save follows mode " << seen[i].second << " at once";
    }
    if (seen[i].first == BoardEvent::Type::Save) {
      ++saves;
      EXPECT_EQ(seen[i].second, 0) << "unforced";
      ASSERT_GT(i, 0u);
      EXPECT_TRUE(seen[i - 1] == mode(PlayingMode::Shuffle) || seen[i - 1] == mode(PlayingMode::Bonus));
    }
  }
  // One save for the settled move and one for each pass of the bonus.
  EXPECT_GE(saves, 1 + bonusPasses);
}

TEST(Goals, OutOfMovesAsksOnceAndGoesOnWithTheMovesGranted) {
  Board board(Make({.rows = kLineOfThree, .moves = 1, .goals = {Colours(30)}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  // The default options offer more moves, so the board neither finishes nor returns to Wait when
  // its only move is used up.
  ASSERT_TRUE(board.IsWaitingForMoves());
  board.GrantMoves(5);
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.Mode(), PlayingMode::Wait);
  // The moves left were 0, so the five granted are all there are.
  EXPECT_EQ(board.MovesLeft(), 5);

  Board declined(Make({.rows = kLineOfThree, .moves = 1, .goals = {Colours(30)}}), kOptions);
  ASSERT_TRUE(Settle(declined));
  ASSERT_TRUE(declined.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(declined));
  // Declining does not finish the board in the call itself; it has to be stepped on to its loss.
  declined.DeclineMoves();
  ASSERT_TRUE(Settle(declined));
  EXPECT_TRUE(declined.IsFinished());
  EXPECT_FALSE(declined.IsWon());
}

TEST(Deep, TheWindowDigsDownToTheStonesAndOnlyItsChipsAreHeardLanding) {
  LevelGoalInfo stones{.type = "StoneCollectionGoal"};
  Board board(Make({.rows = {"BYBY", "YBGB", "RRGR", "SYBY", "YBYB", "BYBY", "YBYB", "SBSB"},
                    .goals = {stones},
                    .deepHeight = 8}),
              kOptions);
  // Every chip lands as the board first settles, and only those in the window are heard.
  int heard = 0, silent = 0;
  // These frames are stepped by hand before the first Settle, which would have thrown the landing
  // events away.
  for (int frame = 0; frame < 60; ++frame) {
    board.Step(1 / 60.f);
    for (const BoardEvent& event : board.TakeEvents()) {
      if (event.type != BoardEvent::Type::ChipLanded) continue;
      const Chip* chip = board.FindChip(event.chip);
      ASSERT_NE(chip, nullptr);
      const bool isSeen = board.ActiveArea().Includes(board.Slots()[chip->slot].position);
      // A value of 1 marks a landing that is heard. The window covers 4 by 4 of the 4 by 8 cells,
      // and all of them hold a chip, which gives the 16 and 16 below.
      EXPECT_EQ(event.value == 1, isSeen);
      ++(isSeen ? heard : silent);
    }
  }
  EXPECT_EQ(heard, 16);
  EXPECT_EQ(silent, 16);
  ASSERT_TRUE(Settle(board));
  // The window begins over the upper half, y 4 to 7. The match at y 5 breaks its only stone, at
  // (0, 4); the next stones lie at y 0, so the window goes down by four.
  EXPECT_EQ(board.DeepIndex(), 4);
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 5}, {3, 5}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.DeepIndex(), 0);
  EXPECT_TRUE(board.ActiveArea().Includes(Int2{0, 0}));
}

class BoardLogTest : public engine::EngineTest {};

// A board built without a move says so, and is shuffled before it is shown; one with a move is left as it is.
TEST_F(BoardLogTest, ABoardWithoutAMoveIsShuffledBeforeItIsShown) {
  Board board(Make({.rows = {"RGBY", "GBYR", "BYRG", "YRGB"}}), {.seed = 2});
  // Nothing has been stepped yet, so both the message and the shuffle belong to the building of
  // the board.
  EXPECT_EQ(TakeLogged("There is no any moves"), 1);
  EXPECT_FALSE(board.FindMoves().empty());
  // The shuffle must leave a move to play, but no line that is already complete.
  EXPECT_TRUE(board.FindSolutions().empty());
  const Board open(Make({.rows = kLineOfThree}), kOptions);
  EXPECT_EQ(TakeLogged("There is no any moves"), 0);
}

TEST(AutomaticPlayer, PlaysALevelToItsEndWithoutHanging) {
  LevelDesign design = Make({.rows = {"BYBYBY", "YBGBYB", "RRGRYR", "BYBYBY", "YRYBYB", "BYBRBY"},
                             .moves = 8,
                             .generators = true,
                             .goals = {Colours(6)},
                             .bonus = "AirstrikeBonus"});
  // The letters used here are R, G, B and Y, numbers 0 to 3, so four colours cover the board, and
  // the generators add no others.
  design.colorCount = 4;
  for (const AiSelector selector : {AiSelector::Best, AiSelector::Random}) {
    const AutoPlayResult result = PlayAutomatically(design, {.seed = 3, .selector = selector, .framesPerSecond = 50});
    EXPECT_FALSE(result.hung);
    EXPECT_GT(result.swaps, 0);
  }
}

TEST(AutomaticPlayer, CountsABoardStuckWaitingAsAHang) {
  // The board waits with moves on it, but none that it is offered is taken: it does not settle. Long after the
  // patience the moves are taken again, so that a count that missed it would still come to an end.
  const LevelDesign design = Make({.rows = kLineOfThree, .goals = {Colours(30)}});
  int offered = 0;
  const AutoPlayResult stuck =
      PlayAutomatically(design, {.seed = 1,
                                 .framesPerSecond = 50,
                                 .patience = 5,
                                 .play = [&](Board& board, AiSelector selector, engine::RandomSource& random) {
                                   // The count is raised first, and while it is 50 or less the
                                   // second half is not evaluated, so no move is made and the
                                   // callback says so.
                                   return ++offered > 50 && PlayOneMove(board, selector, random);
                                 }});
  EXPECT_TRUE(stuck.hung);
  EXPECT_EQ(stuck.hungIn, PlayingMode::Wait);
  EXPECT_EQ(stuck.swaps, 0);
  EXPECT_GT(offered, 3) << "it kept offering moves while it waited";
  // The hang is declared about when the patience of 5 seconds runs out, with some room for the
  // time the board took to settle first.
  EXPECT_NEAR(stuck.seconds, 5, 1.5);
  // The same level with the usual player does not hang, so the refusals above are what caused it.
  EXPECT_FALSE(PlayAutomatically(design, {.seed = 1, .framesPerSecond = 50, .patience = 5}).hung);
}

TEST(AutomaticPlayer, CountsAMoveThatScoresOnPastThePatienceAsAHang) {
  // The first move holds the board for eight seconds of strikes, one a second, each scoring a chip, as a long cascade
  // would: scoring all the while, it is still a hang once it outlasts the patience.
  const LevelDesign design = Make({.rows = kLineOfThree, .goals = {Colours(30)}});
  struct Case {
    float patience;
    bool hung;
  } const cases[] = {{10, false}, {5, true}};
  // Eight seconds of strikes fit into a patience of 10 but not into one of 5; nothing else differs
  // between the cases.
  for (const Case& c : cases) {
    int moves = 0;
    // A std::function, since the strike calls itself from the arrival that it sends. It is
    // captured by reference, so it must outlive the automatic play below.
    std::function<void(Board&, int)> strike = [&](Board& board, int left) {
      board.Send({.speed = 1, .onArrival = [&board, &strike, left] {
                    // Any chip will do as a target, so the first occupied slot is taken, looked up
                    // at arrival because the chips may have moved since the last strike.
                    const auto slot = std::ranges::find_if(board.Slots(), [](const Slot& s) { return s.chip != 0; });
                    ASSERT_NE(slot, board.Slots().end());
                    EXPECT_GT(board.StrikeCell(slot->position), 0);
                    // The number left is copied into each arrival and falls from 8 to 1, after
                    // which the chain stops.
                    if (left > 1) strike(board, left - 1);
                  }});
    };
    const AutoPlayResult result =
        PlayAutomatically(design, {.seed = 1,
                                   .framesPerSecond = 50,
                                   .patience = c.patience,
                                   .play = [&](Board& board, AiSelector selector, engine::RandomSource& random) {
                                     if (!PlayOneMove(board, selector, random)) return false;
                                     // Only the first move starts the strikes; the later ones
                                     // settle normally, so the longest settling time belongs to
                                     // it.
                                     if (moves++ == 0) strike(board, 8);
                                     return true;
                                   }});
    EXPECT_EQ(result.hung, c.hung) << "patience " << c.patience;
    if (c.hung) {
      EXPECT_NEAR(result.seconds, 6, 1.5) << "the patience ends it";
    } else {
      EXPECT_GT(result.longestSettle, 8) << "the strikes held the move";
      EXPECT_GT(moves, 1) << "the player moved again after it";
    }
  }
}

TEST(AutomaticPlayer, AsksHowToSelectItsMovesAndPlaysOnlyOnceAnswered) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  const std::unique_ptr<AIPlayer> player = AIPlayer::Create(board, 1);
  ASSERT_TRUE(player);
  Question question;
  std::vector<bool> panel;
  question.showPanel = [&](bool visible) { panel.push_back(visible); };
  player->Ask(question);
  EXPECT_EQ(question.title, "AI");
  EXPECT_EQ(question.descritpion, "How to select the move?");
  EXPECT_EQ(question.answers, (std::vector<std::string>{"Best of avaliale", "Randomly"}));
  EXPECT_TRUE(question.wainting);
  EXPECT_EQ(panel, std::vector<bool>{true});
  // Two seconds of frames would be time enough for a move, had the player not been held back by
  // the question.
  for (int frame = 0; frame < 120; ++frame) {
    EXPECT_FALSE(player->Work(board, 1.f / 60)) << "no move while the question waits";
  }
  // The answer is an index into the list above: 1 is "Randomly". Giving it also hides the panel,
  // and the player moves at its next call.
  question.SetResult(1);
  EXPECT_FALSE(question.wainting);
  EXPECT_EQ(panel, (std::vector<bool>{true, false}));
  EXPECT_EQ(player->Work(board, 1.f / 60), std::optional(true));
  EXPECT_EQ(player->Selector(), AiSelector::Random);
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
}

TEST(AutomaticPlayer, AnAnswerOfNeitherSelectorStopsIt) {
  Board board(Make({.rows = kLineOfThree}), kOptions);
  ASSERT_TRUE(Settle(board));
  const std::unique_ptr<AIPlayer> player = AIPlayer::Create(board, 1);
  Question question;
  player->Ask(question);
  // Two answers have the indices 0 and 1, so 2 names no selector. The player stops for good
  // instead of falling back to one of them.
  question.SetResult(2);
  for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(player->Work(board, 1.f / 60));
  EXPECT_TRUE(player->IsStopped());
  EXPECT_EQ(board.MovesLeft(), 10);
}

TEST(Question, WithoutAnswersNothingIsAsked) {
  Question question;
  int shown = 0;
  question.showPanel = [&](bool) { ++shown; };
  question.Ask("AI", "Which?", {});
  // With nothing to choose from there is nothing to wait for, and the title given is not even
  // stored, so a caller is not held up by a panel that never opens.
  EXPECT_FALSE(question.Wait());
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(question.title, "");
}

TEST(Session, ItsRecordHoldsTheAttemptAsItStands) {
  // The goal of 30 reds is far beyond one line, so the level goes on and the record shows an
  // attempt still in play.
  Board board(Make({.rows = kLineOfThree, .goals = {Colours(30)}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  const std::string xml = board.SessionXml();
  EXPECT_TRUE(xml.starts_with("<session level_number=\"1\" score=\"3\" moves_count=\"9\" color_mask=\"0:0,1:1,"));
  // The record holds what remains of the goal: 30 wanted less the 3 of the line.
  EXPECT_NE(xml.find("<ColorCollectionGoal count=\"27\"/>"), std::string::npos) << xml;
  // The corner chip lies below the line and has not moved. It is blue, the third of the colour
  // letters, and so number 2.
  EXPECT_NE(xml.find("<slot position=\"(0, 0)\"><SimpleChip color=\"2\"/></slot>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace match3
