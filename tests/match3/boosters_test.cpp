/*
 * Drives boosters on small fixed match-3 boards and checks which cells they hit, whether they are
 * paid for and whether the board returns to waiting. The usual path is a board built from a text
 * picture, settled, put into booster mode with BeginBooster and handed to a BoosterRun; the run
 * and the board are then stepped in turn at 60 frames a second. Later tests cover pearls and
 * dynamite over several moves, the limit that a tutorial puts on a board's cells, and the player's
 * record of items and levels. Seeds are fixed, so a result can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "minigames/match3/engine/boosters.hpp"
#include "minigames/match3/engine/profile.hpp"
#include "shell/localization/localization_assistant.hpp"

namespace match3 {
namespace {

// Rows of colours, the top row first (R G B Y P O), '#' for no slot; nothing refills the board.
LevelDesign Rows(const std::vector<std::string>& rows, int moves = 10) {
  LevelDesign design;
  design.type = std::string(kSwapRule);
  design.number = 1;
  // Tests address cells by the colours drawn in the picture, so the level must keep them as
  // written.
  design.randomizeColors = false;
  design.colorCount = 6;
  design.movesCount = moves;
  // The first row alone gives the width, so a picture needs at least one row and rows of equal
  // length.
  design.fieldSize = {static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  design.goals.push_back({.type = "StarsGoal"});
  design.firstStarScore = 1000, design.secondStarScore = 2000, design.thirdStarScore = 3000;
  // Slots are pushed from the top row down and from left to right. Without a '#', slot index = row
  // * width + x, and some tests below rely on that order.
  for (int row = 0; row < std::ssize(rows); ++row) {
    for (int x = 0; x < std::ssize(rows[row]); ++x) {
      if (rows[row][x] == '#') continue;
      // Picture rows count downwards and cells count upwards. In a picture of 4 rows, row 0
      // becomes y = 3 and row 3 becomes y = 0.
      SlotSettings slot{.position = {x, static_cast<int>(rows.size()) - 1 - row}};
      SlotContent chip{.name = "SimpleChip", .type = SlotContent::Type::Chip};
      // The colour is the letter's place in the string: 'R' gives 0, 'Y' gives 3, 'O' gives 5. A
      // letter that is not in it would give -1.
      chip["color"].SetInt(static_cast<int>(std::string_view("RGBYPO").find(rows[row][x])));
      slot.content.push_back(chip);
      design.slots.push_back(slot);
    }
  }
  return design;
}

// Each row is the one above shifted by one, so no two neighbours share a colour and nothing
// matches at the start. It has 16 chips, four of each of four colours.
const std::vector<std::string> kQuiet = {"RGBY", "GBYR", "BYRG", "YRGB"};

void Settle(Board& board) {
  // Gives up without a word after 600 steps, ten seconds of board time, so a test that depends on
  // the board having settled checks Mode() itself.
  for (int i = 0; i < 600 && board.Mode() != PlayingMode::Wait; ++i) board.Step(1.f / 60);
}

// Plays the booster to its end, tapping `cell` if it asks for one, and then the board until it waits; false if the
// booster never ends.
bool Play(Board& board, BoosterRun& run, std::optional<Int2> cell = std::nullopt, bool settle = true) {
  // The tap is offered again on every frame while the run is picking. The cap of 1200 steps, 20
  // seconds, turns a booster that hangs into a failed test instead of an endless one.
  for (int i = 0; i < 1200 && !run.IsDone(); ++i) {
    if (cell && run.IsPicking()) run.Tap(*cell);
    run.Step(1.f / 60);
    board.Step(1.f / 60);
  }
  // Without settling, the board stays as it was when the booster ended, and Hit can still see
  // chips in the middle of being destroyed.
  if (settle) Settle(board);
  return run.IsDone();
}

// Whether each cell's chip is being destroyed.
std::map<Int2, bool> Hit(const Board& board) {
  std::map<Int2, bool> hit;
  for (const Slot& slot : board.Slots()) {
    const Chip* chip = board.ChipAt(slot.position);
    // A cell whose chip has already gone counts as hit too, so the answer does not depend on how
    // far the destruction has got.
    hit[slot.position] = !chip || chip->destroying;
  }
  return hit;
}

int Chips(const Board& board) {
  // Counts only the chips that belong to a slot; a negative slot index means none.
  return static_cast<int>(std::ranges::count_if(board.Chips(), [](const auto& e) { return e.second.slot >= 0; }));
}

struct Started {
  Board board;
  explicit Started(const std::vector<std::string>& rows, int moves = 10) : board(Rows(rows, moves), {.seed = 3}) {
    // The board is already waiting when a test receives it, which the tests need before they call
    // BeginBooster.
    Settle(board);
  }
};

TEST(Boosters, GloveWaitsForACandidateThenHitsItAndIsPaid) {
  Started s(kQuiet);
  ASSERT_TRUE(s.board.BeginBooster());
  EXPECT_EQ(s.board.Mode(), PlayingMode::Booster);
  EXPECT_FALSE(s.board.BeginBooster());  // one at a time
  BoosterRun run(s.board, BoosterKind::Glove, 1);
  EXPECT_EQ(run.Candidates().size(), 16u);
  run.Tap({9, 9});  // off the board: ignored
  // Half a second for the run alone. Had the tap outside the board been accepted, picking would
  // have ended by now.
  for (int i = 0; i < 30; ++i) run.Step(1.f / 60);
  EXPECT_TRUE(run.IsPicking());
  // Left unsettled on purpose: the next loop needs the struck chip before falling chips can blur
  // which cell was hit.
  ASSERT_TRUE(Play(s.board, run, Int2{1, 1}, false));
  EXPECT_TRUE(run.IsPaid());
  for (const auto& [cell, isHit] : Hit(s.board)) EXPECT_EQ(isHit, cell == Int2(1, 1));
  Settle(s.board);
  EXPECT_GE(s.board.Score(), 1);
  EXPECT_EQ(s.board.MovesLeft(), 10);  // a booster is not a move
  EXPECT_EQ(s.board.Mode(), PlayingMode::Wait);
}

TEST(Boosters, ACancelledBoosterDoesNothingAndIsNotPaidButACancelAfterThePickIsIgnored) {
  // The three kinds here all wait for a picked cell, so there is a moment when a cancel still
  // counts.
  for (const BoosterKind kind : {BoosterKind::Glove, BoosterKind::Firework, BoosterKind::Tornado}) {
    Started s(kQuiet);
    ASSERT_TRUE(s.board.BeginBooster());
    BoosterRun run(s.board, kind, 1);
    run.Cancel();
    ASSERT_TRUE(Play(s.board, run));
    EXPECT_FALSE(run.IsPaid());
    // All 16 chips and a score of 0 show that the cancelled run left the board alone.
    EXPECT_EQ(Chips(s.board), 16);
    EXPECT_EQ(s.board.Score(), 0);
    EXPECT_EQ(s.board.Mode(), PlayingMode::Wait);
  }
  Started s(kQuiet);
  ASSERT_TRUE(s.board.BeginBooster());
  BoosterRun run(s.board, BoosterKind::Glove, 1);
  run.Tap({0, 0});
  // Picking may take a few steps to end after the tap, so the run gets up to seven before the late
  // cancel is tried.
  for (int i = 0; i < 7 && run.IsPicking(); ++i) run.Step(1.f / 60);
  ASSERT_FALSE(run.IsPicking());
  run.Cancel();  // too late: the effect is under way and is paid for
  ASSERT_TRUE(Play(s.board, run));
  EXPECT_TRUE(run.IsPaid());
  EXPECT_GE(s.board.Score(), 1);
}

TEST(Boosters, FireworkStrikesEveryCellOfThePickedColourAndNoOther) {
  // The cells struck must not depend on the seed, so several are tried.
  for (const uint64_t seed : {1, 2, 3, 4}) {
    Started s(kQuiet);
    const ItemColor picked = s.board.CellColor({0, 3});
    std::map<Int2, bool> wanted;
    // The colours are read before the run, since a struck cell may lose its chip. (0, 3) is red,
    // so the wanted cells are (0, 3), (3, 2), (2, 1) and (1, 0).
    for (const Slot& slot : s.board.Slots()) wanted[slot.position] = s.board.CellColor(slot.position) == picked;
    ASSERT_TRUE(s.board.BeginBooster());
    BoosterRun run(s.board, BoosterKind::Firework, seed, {.camera = {1.4f, 1.4f}});
    ASSERT_TRUE(Play(s.board, run, Int2{0, 3}, false));
    EXPECT_TRUE(run.IsPaid());
    // Both maps hold all 16 cells, so a missed cell and a cell struck by mistake fail alike.
    EXPECT_EQ(Hit(s.board), wanted);
    Settle(s.board);
    EXPECT_EQ(s.board.Mode(), PlayingMode::Wait);
  }
}

TEST(Boosters, TornadoShufflesThePlainChipsAndTheBoardWaitsAgain) {
  Started s(kQuiet);
  std::map<Int2, ItemColor> before;
  for (const Slot& slot : s.board.Slots()) before[slot.position] = s.board.CellColor(slot.position);
  ASSERT_TRUE(s.board.BeginBooster());
  BoosterRun run(s.board, BoosterKind::Tornado, 1);
  ASSERT_TRUE(Play(s.board, run, Int2{2, 2}));
  EXPECT_TRUE(run.IsPaid());
  int moved = 0;
  // Each comparison adds 0 or 1. A shuffle may put a chip back or swap two of one colour, so the
  // test asks only that some cell changed.
  for (const Slot& slot : s.board.Slots()) moved += s.board.CellColor(slot.position) != before[slot.position];
  EXPECT_GT(moved, 0);
  EXPECT_EQ(Chips(s.board), 16);
  EXPECT_EQ(s.board.Mode(), PlayingMode::Wait);
}

TEST(Boosters, TheTornadoTakesNoLockedCellButTheGloveAndFireworkDo) {
  LevelDesign design = Rows(kQuiet);
  SlotContent lock{.name = std::string(kLockBlock), .type = SlotContent::Type::Block};
  lock["color"].SetInt(0);
  design.slots[5].content.push_back(lock);  // (1, 2), over a green chip
  const Int2 locked = design.slots[5].position;
  for (const BoosterKind kind : {BoosterKind::Tornado, BoosterKind::Glove, BoosterKind::Firework}) {
    Board board(design, {.seed = 3});
    Settle(board);
    // The locked cell still shows a colour that can be matched, so it is the lock and not a lack
    // of colour that keeps the tornado away.
    ASSERT_TRUE(IsPhysicalColor(board.CellColor(locked)));
    ASSERT_TRUE(board.BeginBooster());
    BoosterRun run(board, kind, 1);
    const bool isCandidate = std::ranges::find(run.Candidates(), locked) != run.Candidates().end();
    EXPECT_EQ(isCandidate, kind != BoosterKind::Tornado) << BoosterOf(kind).name;
    // 15 is the 16 cells less the locked one, so no other cell is refused.
    EXPECT_EQ(run.Candidates().size(), kind == BoosterKind::Tornado ? 15u : 16u);
  }
}

TEST(Boosters, PaintTrailsRunThroughNeighboursAndAreAsLongAsThePoolAllows) {
  engine::RandomSource random(4);
  // The three cells are far apart and fewer than the 12 asked for: the trail jumps between them
  // and ends when the pool is empty.
  EXPECT_EQ(PaintTrail({{0, 0}, {5, 5}, {9, 0}}, 12, random).size(), 3u);
  std::vector<Int2> block;
  // 36 cells are more than enough for 12, so here the length asked for is the limit.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 6; ++y) block.push_back({x, y});
  const std::vector<Int2> trail = PaintTrail(block, 12, random);
  ASSERT_EQ(trail.size(), 12u);
  // A set drops duplicates, so 12 entries prove that no cell is painted twice.
  EXPECT_EQ(std::set<Int2>(trail.begin(), trail.end()).size(), 12u);
  // A step that is not to a neighbour happens only when the last cell has none left in the pool.
  for (size_t i = 1; i < trail.size(); ++i) {
    // A distance of 1 takes in the diagonals, so a cell has up to eight neighbours.
    if (trail[i].EightSideDistanceTo(trail[i - 1]) == 1) continue;
    for (const Int2 cell : block) {
      // Only the cells before step i count as taken, since those were the ones gone from the pool
      // when the jump was made.
      const bool isTaken = std::find(trail.begin(), trail.begin() + i, cell) != trail.begin() + i;
      EXPECT_TRUE(isTaken || cell.EightSideDistanceTo(trail[i - 1]) != 1);
    }
  }

  // With its rocket, each cell is painted as the rocket lands; without, as its turn comes and with nothing in flight.
  for (const bool hasRocket : {true, false}) {
    SCOPED_TRACE(hasRocket ? "rocket" : "no rocket");
    Started s(kQuiet);
    ASSERT_TRUE(s.board.BeginBooster());
    BoosterRun run(s.board, BoosterKind::Paint, 9);
    run.rocektEffect = hasRocket;
    bool flew = false;
    for (int i = 0; i < 2000 && !run.IsDone(); ++i) {
      run.Step(1 / 60.f);
      s.board.Step(1 / 60.f);
      // Flights come and go during the run, so they are looked for on every frame; a look at the
      // end would find none.
      flew = flew || !s.board.Flights().empty();
    }
    ASSERT_TRUE(run.IsDone());
    EXPECT_TRUE(run.IsPaid());
    EXPECT_EQ(flew, hasRocket);
    EXPECT_EQ(run.TakeSounds().size(), 12u);  // one "WeedCrush" a painted cell
    std::map<ItemColor, int> colours;
    for (const Slot& slot : s.board.Slots()) ++colours[s.board.CellColor(slot.position)];
    // The 12 painted cells share one colour, and any of the other 4 may have had it already, so
    // the largest group is 12 or more.
    EXPECT_GE(std::ranges::max_element(colours, {}, [](const auto& e) { return e.second; })->second, 12);
  }
}

TEST(Boosters, ExtraMovesAddExactlyFiveMovesAndASurpriseOnASwapLevelIsAlwaysThem) {
  Started s(kQuiet, 7);
  ASSERT_TRUE(s.board.BeginBooster());
  BoosterRun run(s.board, BoosterKind::ExtraMoves, 1);
  EXPECT_FALSE(run.IsPicking());
  ASSERT_TRUE(Play(s.board, run));
  // 7 moves at the start and 5 added; the booster itself spends none.
  EXPECT_EQ(s.board.MovesLeft(), 12);
  for (uint64_t seed = 1; seed < 40; ++seed) {
    Started t(kQuiet);
    ASSERT_TRUE(t.board.BeginBooster());
    // The draw is made when the run is constructed, so no step is needed to read it.
    EXPECT_EQ(BoosterRun(t.board, BoosterKind::Surprise, seed).Drawn(), BoosterKind::ExtraMoves);
  }
}

TEST(Boosters, PanelsOfferPaintAndPearlOnlyOffTheSwapRule) {
  LevelDesign level = Rows(kQuiet);
  for (const BoosterInfo& booster : Boosters()) {
    const bool isOffTheSwapRule = booster.kind == BoosterKind::Paint || booster.kind == BoosterKind::Pearl;
    for (const std::string_view rule : {kSwapRule, kClickRule, kChainRule}) {
      level.type = std::string(rule);
      // Paint is refused under kSwapRule and allowed under the other two, while a booster such as
      // the glove is allowed under all three.
      EXPECT_EQ(Validate(booster, level), !isOffTheSwapRule || rule != kSwapRule) << booster.name << " " << rule;
    }
  }
  EXPECT_TRUE(std::ranges::is_sorted(Boosters(), {}, &BoosterInfo::name));
  EXPECT_EQ(BoosterOf(ItemID::pearl)->name, "PearlBooster");
}

TEST(Boosters, EveryPhraseThatABoosterNamesIsWrittenInEveryLanguage) {
  const std::vector<std::string> keys = RequriedLocalizationKeys();
  // Three keys for each booster and one more. A booster added with any other number of keys breaks
  // this sum.
  EXPECT_EQ(keys.size(), 3 * Boosters().size() + 1);
  EXPECT_EQ(RequriedLocalizationKeys(BoosterOf(BoosterKind::Tornado)).back(), "booster/item/tornado/mixing");
  EXPECT_EQ(RequriedLocalizationKeys(BoosterOf(BoosterKind::Glove)).front(), "booster/item/glove/1message");
  for (const shell::SystemLanguage language : {shell::SystemLanguage::English, shell::SystemLanguage::Russian}) {
    const shell::PhraseTable table = shell::LocalizationAssistant::Load(language);
    ASSERT_FALSE(table.empty());
    for (const std::string& key : keys) {
      const auto it = table.find(key);
      // A key that is present with an empty phrase counts as missing.
      EXPECT_TRUE(it != table.end() && !it->second.empty()) << key << " in " << static_cast<int>(language);
    }
  }
}

// A tapped level of 7 by 7 that its top row refills, with pairs to tap in every row.
LevelDesign Tapped() {
  LevelDesign design = Rows({"RRGGBBY", "GGBBYYP", "BBYYPPO", "YYPPOOR", "PPOORRG", "OORRGGB", "RRGGBBY"}, 30);
  design.type = std::string(kClickRule);
  for (SlotSettings& slot : design.slots) {
    // y = 6 is the top row of a picture of 7 rows; the number has to follow the picture if its
    // height changes.
    if (slot.position.y == 6) slot.content.push_back({.name = "SlotGenerator", .type = SlotContent::Type::Modifier});
  }
  return design;
}

int Pearls(const Board& board) {
  return static_cast<int>(std::ranges::count_if(board.Chips(), [](const auto& e) {
    // Pearls being destroyed are left out, so the count is of those that stay on the board.
    return e.second.slot >= 0 && e.second.kind == ChipKind::Pearl && !e.second.destroying;
  }));
}

TEST(Boosters, PearlsDropEightAtOnceThenTwoOnEveryFifthMoveForTheRestOfTheLevel) {
  Board board(Tapped(), {.seed = 3, .showHints = false});
  Settle(board);
  ASSERT_TRUE(board.BeginBooster());
  BoosterRun run(board, BoosterKind::Pearl, 1);
  ASSERT_TRUE(Play(board, run));
  EXPECT_TRUE(run.IsPaid());
  EXPECT_EQ(Pearls(board), 8);
  for (const auto& [id, chip] : board.Chips()) {
    if (chip.kind == ChipKind::Pearl) {
      EXPECT_EQ(chip.color, ItemColor::Universal) << "a pearl matches every colour";
    }
  }
  // The eight pearls come at once, and a single provider stays on the board to bring the later
  // ones.
  ASSERT_EQ(board.Providers().size(), 1u);
  EXPECT_NE(board.SessionXml().find(R"x(<ChipsProvider moves="5" period="(5,5)" count="(2,3)" protoforms="Pearl"/>)x"),
            std::string::npos);
  // Taps that take no pearl: the fifth brings two.
  for (int move = 1; move <= 5; ++move) {
    const int before = Pearls(board);
    // The groups are found anew before each tap, because the last one moved and refilled chips.
    // Each group is a list of slot indices.
    const std::vector<std::vector<int>> groups = board.FindGroups();
    // Picks the first group without a universal cell. Tapping a pearl would lower the count and
    // hide whether new ones came.
    const auto plain = std::ranges::find_if(groups, [&](const std::vector<int>& group) {
      return std::ranges::none_of(
          group, [&](int s) { return board.CellColor(board.Slots()[s].position) == ItemColor::Universal; });
    });
    // Must hold before plain is dereferenced below.
    ASSERT_NE(plain, groups.end());
    ASSERT_TRUE(board.Tap(board.Slots()[plain->front()].position));
    Settle(board);
    ASSERT_EQ(board.Mode(), PlayingMode::Wait);
    EXPECT_EQ(Pearls(board), before + (move == 5 ? 2 : 0)) << "move " << move;
    // The countdown reads 4, 3, 2, 1 after the first four moves and starts again at 5 once the
    // fifth has paid out.
    EXPECT_EQ(board.Providers()[0].moves, move == 5 ? 5 : 5 - move);
  }
}

TEST(Boosters, TheMoveAfterExtraMovesCountsTheDynamiteDown) {
  LevelDesign design = Tapped();
  SlotContent dynamite{.name = "Dynamite", .type = SlotContent::Type::Chip};
  dynamite["color"].SetInt(0);
  dynamite["layer"].SetInt(5);
  // The last slot pushed is the right end of the bottom picture row, hence (6, 0).
  design.slots.back().SetChip(dynamite);  // (6, 0), the bottom right corner
  Board board(design, {.seed = 3, .showHints = false});
  Settle(board);
  // Reads through the chip without a check, so the corner must still hold one at each call.
  const auto layer = [&] { return board.ChipAt({6, 0})->layer; };
  ASSERT_EQ(board.ChipAt({6, 0})->kind, ChipKind::Dynamite);
  ASSERT_TRUE(board.BeginBooster());
  BoosterRun run(board, BoosterKind::ExtraMoves, 1);
  ASSERT_TRUE(Play(board, run));
  // The 30 moves of the level and the 5 of the booster.
  ASSERT_EQ(board.MovesLeft(), 35);
  EXPECT_EQ(layer(), 5) << "moves that arrive are not spent ones";
  // A tap far from the corner.
  ASSERT_TRUE(board.Tap({0, 6}));
  Settle(board);
  // The tapped pair lies at the far end of the top row, so the layer falls from 5 to 4 because a
  // move was spent and not because the corner was hit.
  EXPECT_EQ(layer(), 4);
}

TEST(Boosters, APearlJoinsAChainOfAnyColourWhichThenKeepsItsOwn) {
  LevelDesign chained = Rows({"RPRB", "BYBY", "BBYY"});
  chained.type = std::string(kChainRule);
  // Replaces the purple chip between the two reds of the top row, which now reads red, pearl, red,
  // blue.
  chained.slots[1].SetChip({.name = "Pearl", .type = SlotContent::Type::Chip});  // (1, 2)
  Board board(chained, {.seed = 3});
  Settle(board);
  ASSERT_EQ(board.CellColor({1, 2}), ItemColor::Universal);
  ASSERT_TRUE(board.StartChain());
  EXPECT_TRUE(board.AddToChain({1, 2}));
  EXPECT_TRUE(board.AddToChain({0, 2})) << "a pearl first takes the colour that follows";
  EXPECT_EQ(board.ChainColor(), board.CellColor({0, 2}));
  // Adding the cell before the last one steps the chain back and is accepted, although that cell
  // is already in the chain.
  EXPECT_TRUE(board.AddToChain({1, 2}));  // back over the pearl
  // Starting again without a release begins a new chain, this time with the red first.
  ASSERT_TRUE(board.StartChain());
  for (const Int2 cell : {Int2{0, 2}, Int2{1, 2}, Int2{2, 2}}) EXPECT_TRUE(board.AddToChain(cell));
  // (3, 2) is blue. If the pearl reset the chain's colour, it would be let in here.
  EXPECT_FALSE(board.AddToChain({3, 2})) << "the chain past the pearl is still red";
  EXPECT_TRUE(board.ReleaseChain());
  Settle(board);
  // HasChip is asked first, since the emptied cell may have no chip for ChipAt to give.
  EXPECT_FALSE(board.HasChip({1, 2}) && board.ChipAt({1, 2})->kind == ChipKind::Pearl) << "the pearl went with it";
}

TEST(Boosters, ASurpriseOffTheSwapRuleIsAnySingleUseBooster) {
  std::set<BoosterKind> drawn;
  for (uint64_t seed = 1; seed < 60; ++seed) {
    // The board's seed stays at 3, so only the booster's seed varies the draw.
    Board board(Tapped(), {.seed = 3});
    Settle(board);
    ASSERT_TRUE(board.BeginBooster());
    drawn.insert(BoosterRun(board, BoosterKind::Surprise, seed).Drawn());
  }
  // Equal sets mean that each of the three turns up within 59 seeds and that nothing else does.
  EXPECT_EQ(drawn, (std::set{BoosterKind::ExtraMoves, BoosterKind::Paint, BoosterKind::Pearl}));
}

TEST(Boosters, ATutorialsLimitRefusesSwapsTapsAndChainsOutsideItsCells) {
  Started s({"RGRR", "GBYB", "BYRG"});
  // A limit that is set but empty lets no cell be played.
  s.board.interactive = std::vector<Int2>{};
  // The swap itself is good: it leaves G R R R in the top row, three reds in line. Only the limit
  // can refuse it.
  EXPECT_FALSE(s.board.SwapByPlayer({1, 2}, Side::Left));
  s.board.interactive = std::vector<Int2>{{0, 2}, {1, 2}};
  EXPECT_TRUE(s.board.SwapByPlayer({1, 2}, Side::Left));

  LevelDesign tapped = Rows({"RRGG", "BYBY", "YBYB"});
  tapped.type = std::string(kClickRule);
  Board tap(tapped, {.seed = 3});
  Settle(tap);
  tap.interactive = std::vector<Int2>{{0, 2}, {1, 2}};
  // The two greens would be a proper group, so the refusal comes from the limit, and the next line
  // shows that it costs no move.
  EXPECT_FALSE(tap.Tap({2, 2})) << "a group outside the limit";
  EXPECT_EQ(tap.MovesLeft(), 10);
  EXPECT_TRUE(tap.Tap({0, 2}));

  // The lesson's chain is taken whole or not at all: a part of it is no move.
  LevelDesign chained = Rows({"RRRR", "BYBY", "BBYY"});
  chained.type = std::string(kChainRule);
  Board chain(chained, {.seed = 3});
  Settle(chain);
  chain.interactive = std::vector<Int2>{{0, 2}, {1, 2}, {2, 2}};
  // Refused cells are passed over, and the answer is whether the release counted as a move.
  const auto draw = [&](std::vector<Int2> cells) {
    if (!chain.StartChain()) return false;
    for (const Int2 cell : cells) chain.AddToChain(cell);
    return chain.ReleaseChain();
  };
  ASSERT_TRUE(chain.StartChain());
  for (const Int2 cell : {Int2{0, 2}, Int2{1, 2}, Int2{2, 2}}) EXPECT_TRUE(chain.AddToChain(cell));
  // The fourth red continues the line and matches in colour, so only the limit keeps it out.
  EXPECT_FALSE(chain.AddToChain({3, 2})) << "a cell outside the limit";
  EXPECT_TRUE(chain.ReleaseChain());
  Settle(chain);
  // Three blues in the left corner that the first chain left untouched.
  chain.interactive = std::vector<Int2>{{0, 1}, {1, 0}, {0, 0}};
  EXPECT_FALSE(draw({{0, 1}, {0, 0}})) << "two cells of three";
  // 10 moves less the one chain that was taken; the refused one cost nothing and, as the next line
  // shows, was dropped.
  EXPECT_EQ(chain.MovesLeft(), 9);
  EXPECT_TRUE(chain.Chain().empty());
  // The same cells as the limit in another order: what counts is that all of them are in the
  // chain.
  EXPECT_TRUE(draw({{0, 1}, {0, 0}, {1, 0}}));
}

TEST(Profile, TellsEachChangeOfACountWithTheDifferenceAndTheTotal) {
  std::vector<std::tuple<ItemID, int, int>> told;
  User::onCountChanged = [&](ItemID item, int difference, int total) { told.emplace_back(item, difference, total); };
  User user;
  const InitialItem firstStart[] = {{ItemID::glove, 2}};
  // The first-start count of 2 is the base, so 2 + 3 = 5 is stored and the hook is told a
  // difference of 3.
  user.SetCount(ItemID::glove, user.Count(ItemID::glove, firstStart) + 3);  // bought
  user.SetCount(ItemID::glove, user.Count(ItemID::glove, firstStart) - 1);  // used
  // The count is 4 already, so the hook stays silent.
  user.SetCount(ItemID::glove, 4);                                          // no change
  user.SetCount(ItemID::tornado, 1);                                        // never held before
  // The hook is static and refers to the local list, so it must be cleared before this test
  // returns.
  User::onCountChanged = nullptr;
  EXPECT_EQ(told, (std::vector<std::tuple<ItemID, int, int>>{
                      {ItemID::glove, 3, 5}, {ItemID::glove, -1, 4}, {ItemID::tornado, 1, 1}}));
}

TEST(Profile, KeepsItemsAndSpinDatesAndReadsFirstStartCountsOnce) {
  User user;
  const InitialItem firstStart[] = {{ItemID::glove, 2}};
  EXPECT_EQ(user.Count(ItemID::glove, firstStart), 2);
  EXPECT_EQ(user.Count(ItemID::tornado, firstStart), 0);
  user.SetCount(ItemID::glove, 0);
  // A stored 0 is not the same as no entry: only an item never set falls back to the first-start
  // count.
  EXPECT_EQ(user.Count(ItemID::glove, firstStart), 0);  // spent, not given again
  user.levels[3] = {.bestScore = 40, .totalCount = 2};
  user.levels[4] = {.totalCount = 1};
  // The value does not fit in 32 bits, so a narrowing on the way through the XML would show.
  user.dailySpinTime = 638700000000000000;
  User back = User::FromXml(user.ToXml());
  EXPECT_EQ(back.Count(ItemID::glove, firstStart), 0);
  EXPECT_EQ(back.dailySpinTime, user.dailySpinTime);
  // Never set, so it must come back unset and not as a zero date.
  EXPECT_FALSE(back.rewardedSpinTime);
  // Nothing here sets sessionCount; 3 is the sum of the 2 and 1 plays recorded above.
  EXPECT_EQ(back.sessionCount, 3);
  EXPECT_EQ(back.Level(), 4);
  EXPECT_EQ(User().Level(), 1);
  // The first form of the record is still read.
  EXPECT_EQ(
      User::FromXml(R"(<user sessionCount="1"><level number="2" bestScore="9" totalCount="1"/></user>)").BestScore(2),
      9);
}

}  // namespace
}  // namespace match3
