#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "minigames/match3/board_view.hpp"
#include "minigames/match3/engine/board.hpp"
#include "minigames/match3/engine/level_linter.hpp"

namespace match3 {
namespace {

// A board from two drawings of the same size, the top row first. The chips: R G B Y P O the colours, S a stone, L
// lava, X a red dynamite about to go off, '.' an empty slot, '#' no slot. What lies in the slot: I ice, W a
// sandwich of `layer` layers, U the undead blocker, D dirt and G glass of `layer` layers, '2' dirt of two layers.
struct Drawing {
  std::vector<std::string> chips, pieces;
  int layer = 1;
  std::vector<LevelGoalInfo> goals;
  std::vector<BigObjectSettings> big;
  int moves = 10;
};

LevelDesign Make(const Drawing& d) {
  LevelDesign design;
  design.type = "MatchThreeSwapRule";
  design.number = 1;
  design.randomizeColors = false;
  design.colorCount = 6;
  design.movesCount = d.moves;
  const int height = static_cast<int>(d.chips.size());
  design.fieldSize = {static_cast<int>(d.chips[0].size()), height};
  design.goals = d.goals;
  if (design.goals.empty()) design.goals.push_back({.type = "StarsGoal"});
  design.firstStarScore = 99998, design.secondStarScore = 99999, design.thirdStarScore = 100000;
  design.bigObjects = d.big;
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < std::ssize(d.chips[row]); ++x) {
      const char c = d.chips[row][x];
      if (c == '#') continue;
      SlotSettings slot{.position = {x, height - 1 - row}};
      const std::string_view colours = "RGBYPO";
      std::string name;
      int colour = 0;
      if (colours.find(c) != std::string_view::npos) name = "SimpleChip", colour = static_cast<int>(colours.find(c));
      if (c == 'S') name = "StoneChip";
      if (c == 'L') name = "LavaChip";
      if (c == 'X') name = "Dynamite";
      if (!name.empty()) {
        SlotContent chip{.name = name, .type = SlotContent::Type::Chip};
        chip["color"].SetInt(colour);
        if (c == 'X') chip["layer"].SetInt(1);
        slot.content.push_back(chip);
      }
      const char p = d.pieces.empty() ? '.' : d.pieces[row][x];
      const auto add = [&](std::string_view piece, SlotContent::Type type, int layer) {
        SlotContent content{.name = std::string(piece), .type = type};
        content["layer"].SetInt(layer);
        slot.content.push_back(content);
      };
      if (p == 'I') add("Ice", SlotContent::Type::Block, 1);
      if (p == 'W') add("Sandwich", SlotContent::Type::Block, d.layer);
      if (p == 'U') add("UndeadBlocker", SlotContent::Type::Block, 1);
      if (p == 'D') add("Dirt", SlotContent::Type::Modifier, d.layer);
      if (p == '2') add("Dirt", SlotContent::Type::Modifier, 2);
      if (p == 'G') add("Glass", SlotContent::Type::Modifier, d.layer);
      design.slots.push_back(slot);
    }
  }
  return design;
}

bool Settle(Board& board) {
  for (float t = 0; t < 30; t += 1 / 60.f) {
    board.Step(1 / 60.f);
    board.TakeEvents();
    if (board.IsFinished()) return true;
    if (board.Mode() == PlayingMode::Wait && !board.IsSwapping() && t > 0.3f) {
      board.Step(1 / 60.f);
      if (board.Mode() == PlayingMode::Wait) return true;
    }
  }
  return false;
}

const Board::Options kOptions{.seed = 5, .showHints = false};

// Swapping (2, 1) with (2, 2) matches the three reds at y = 1 from x = 0 and nothing else; swapping (4, 3) with
// (5, 3) matches three purples up the right edge, far from the left corner.
const std::vector<std::string> kReds = {
    "BYGYPG",
    "YBRGYP",
    "RRBYPP",
    "BYGYBO",
};
constexpr Int2 kRedFrom{2, 1}, kRedTo{2, 2}, kAsideFrom{4, 3}, kAsideTo{5, 3};

const Slot& At(const Board& board, Int2 p) { return *board.SlotAt(p); }

// The board after one move, or none when it did not settle.
std::unique_ptr<Board> After(const Drawing& drawing, Int2 from, Int2 to) {
  auto board = std::make_unique<Board>(Make(drawing), kOptions);
  if (!Settle(*board) || !board->SwapByPlayerRoutine(from, to) || !Settle(*board)) return nullptr;
  return board;
}

TEST(Dirt, IsCleanedOnlyByAMatchThatTouchesCleanGroundOrShallowerDirt) {
  struct Case {
    std::string row;  // the dirt at y = 1
    std::vector<int> after;
  };
  for (const Case& c : std::vector<Case>{
           {"DDD...", {1, 1, 1}},  // all dirty, all as deep: nothing
           {"D.D...", {0, 0, 0}},  // one clean cell cleans the rest
           {"2D2...", {1, 1, 1}},  // the deeper beside the shallower lose a layer; the shallow keeps its own
       }) {
    const auto board = After({.chips = kReds, .pieces = {"......", "......", c.row, "......"}}, kRedFrom, kRedTo);
    ASSERT_NE(board, nullptr);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(*board, {x, 1}).dirt, c.after[x]) << c.row << " at x " << x;
  }
}

TEST(Dirt, ABlastLeavesIt) {
  // A red line bomb finishes the line of reds; its wave runs along the row over the dirt at the end.
  LevelDesign design = Make({.chips = kReds, .pieces = {"......", "......", ".....D", "......"}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{3, 1}) {
      SlotContent bomb{.name = "HLineBomb", .type = SlotContent::Type::Chip};
      bomb["color"].SetInt(0);
      slot.SetChip(bomb);
    }
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(At(board, {5, 1}).dirt, 1);
}

TEST(Glass, TakesAnyHitAndItsLayerIsClampedToThePictures) {
  Board board(Make({.chips = kReds, .pieces = {"......", "......", "G.....", "......"}, .layer = 7}), kOptions);
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(At(board, {0, 1}).glass, 3);
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(At(board, {0, 1}).glass, 2);
}

TEST(Ice, BreaksBesideAMatchAndOtherwiseCreepsOnEachMove) {
  const Drawing iced{.chips = kReds, .pieces = {"......", "......", "......", "I....."}};
  const auto crept = After(iced, kAsideFrom, kAsideTo);
  ASSERT_NE(crept, nullptr);
  EXPECT_EQ(std::ranges::count_if(crept->Slots(), [](const Slot& s) { return s.block.kind == BlockKind::Ice; }), 2);

  const auto broken = After(iced, kRedFrom, kRedTo);
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(At(*broken, {0, 0}).block.kind, BlockKind::None) << "the match above broke it";
  EXPECT_NE(broken->ChipAt({0, 0}), nullptr) << "its chip stays";
}

TEST(Blocks, ASandwichLosesALayerToEachMatchBesideItAndTheUndeadNone) {
  const auto board =
      After({.chips = kReds, .pieces = {"......", "......", "......", "W....U"}, .layer = 2}, kRedFrom, kRedTo);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->ChipAt({0, 0}), nullptr) << "a sandwich holds no chip";
  EXPECT_EQ(At(*board, {0, 0}).block.kind, BlockKind::Sandwich);
  EXPECT_EQ(At(*board, {0, 0}).block.layer, 1);
  EXPECT_EQ(At(*board, {5, 0}).block.kind, BlockKind::Undead);
}

// A rocket strikes as a match does: the stone it takes breaks the sandwich beside it, but a stone never breaks ice.
TEST(Blocks, AStoneStruckAsAMatchBreaksTheSandwichBesideItAndNotTheIce) {
  // The stone at (4, 0) is the only cell beside the sandwich in the corner, so the rocket from (0, 3) goes for it;
  // the ice over the yellow at (3, 0) is its other neighbour.
  LevelDesign design = Make({.chips = {"BYGYPG", "YBRGYP", "RRBYP#", "BYGYS."},
                             .pieces = {"......", "......", "......", "...I.W"},
                             .layer = 2,
                             .goals = {{.type = "SandwichCollectionGoal"}}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{0, 3}) slot.SetChip({.name = "RocketChip", .type = SlotContent::Type::Chip});
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.BeginBooster());
  board.StrikeCell({0, 3});
  board.EndBooster();
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(std::ranges::count_if(board.Chips(), [](const auto& e) { return e.second.kind == ChipKind::Stone; }), 0)
      << "the rocket took the stone";
  EXPECT_EQ(At(board, {5, 0}).block.kind, BlockKind::Sandwich);
  EXPECT_EQ(At(board, {5, 0}).block.layer, 1) << "the sandwich beside it lost a layer";
  EXPECT_EQ(At(board, {3, 0}).block.kind, BlockKind::Ice) << "the ice beside it stands";
}

// A blast pushes the chips about it, but a chip under a block stays still.
TEST(Blocks, HoldTheirChipsStillInABlast) {
  Board board(Make({.chips = kReds, .pieces = {"......", "......", "......", "I....."}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.PlaceChip({2, 0}, ChipKind::SquareBomb));
  ASSERT_TRUE(board.BeginBooster());
  board.StrikeCell({2, 0});
  for (int i = 0; i < 4; ++i) board.Step(1 / 60.f);  // it goes off a moment after the hit
  ASSERT_NE(board.ChipAt({0, 0}), nullptr);
  ASSERT_NE(board.ChipAt({4, 0}), nullptr);
  EXPECT_EQ(board.ChipAt({0, 0})->impuls, Vec2(0)) << "under the ice";
  EXPECT_GT(engine::Length(board.ChipAt({4, 0})->impuls), 0.1f) << "as far away the other way, in the open";
}

TEST(Reactions, DynamiteLosesTheLevelAndLavaEatsANeighbour) {
  std::vector<std::string> chips = kReds;
  chips[0][0] = 'X';
  const auto blown = After({.chips = chips}, kAsideFrom, kAsideTo);
  ASSERT_NE(blown, nullptr);
  EXPECT_TRUE(blown->IsFinished());
  EXPECT_FALSE(blown->IsWon());

  chips[0][0] = 'L';
  const auto eaten = After({.chips = chips}, kAsideFrom, kAsideTo);
  ASSERT_NE(eaten, nullptr);
  EXPECT_EQ(std::ranges::count_if(eaten->Chips(), [](const auto& e) { return e.second.kind == ChipKind::Lava; }), 2);
  // A lava broken in the move keeps the rest from creeping that turn.
  chips[0][0] = 'B';
  chips[3][2] = 'L';  // (2, 0), under the middle red
  const auto crushed = After({.chips = chips}, kRedFrom, kRedTo);
  ASSERT_NE(crushed, nullptr);
  EXPECT_EQ(std::ranges::count_if(crushed->Chips(), [](const auto& e) { return e.second.kind == ChipKind::Lava; }), 0);
}

// A gummy bear in the bottom left corner, two cells wide and three high, whose last dirt lies at y = 1.
const BigObjectSettings kBear{.position = {0, 0},
                              .content = {.name = "GummyBear", .type = SlotContent::Type::Modifier}};

// The board after the reds matched at y = 1 have cleaned that dirt.
std::unique_ptr<Board> AfterTheBearsLastDirt() {
  return After({.chips = kReds,
                .pieces = {"......", "......", "DD....", "......"},
                .goals = {{.type = "GummyBearGoal"}},
                .big = {kBear}},
               kRedFrom, kRedTo);
}

TEST(BigPieces, ABearWaitsForAHitAfterItsDirtAndAShellMakesAPearl) {
  const auto board = AfterTheBearsLastDirt();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(At(*board, {0, 1}).dirt, 0);
  EXPECT_EQ(At(*board, {1, 1}).dirt, 0);
  EXPECT_FALSE(board->Bears()[0].destroying) << "the match that cleaned its last dirt does not free it";

  BigObjectSettings shell{.position = {3, 1}, .content = {.name = "Shell", .type = SlotContent::Type::Block}};
  LevelGoalInfo pearls{.type = "PearlCollectionGoal"};
  pearls["count"].SetInt(5);
  const auto shelled = After({.chips = kReds, .goals = {pearls}, .big = {shell}}, kRedFrom, kRedTo);
  ASSERT_NE(shelled, nullptr);
  const int onBoard = static_cast<int>(
      std::ranges::count_if(shelled->Chips(), [](const auto& e) { return e.second.kind == ChipKind::Pearl; }));
  EXPECT_EQ(onBoard + 5 - shelled->GoalRemaining(shelled->Goals()[0]), 1) << "one chip beside it, one pearl";
}

TEST(BigPieces, PearlsMatchEveryColourWhetherAShellOrTheLevelFileMadeThem) {
  BigObjectSettings shell{.position = {3, 1}, .content = {.name = "Shell", .type = SlotContent::Type::Block}};
  LevelDesign design = Make({.chips = kReds, .big = {shell}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position != Int2{0, 3}) continue;
    SlotContent pearl{.name = "Pearl", .type = SlotContent::Type::Chip};
    pearl["color"].SetInt(2);  // written with a colour, which a pearl has not
    slot.SetChip(pearl);
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(board.ChipAt({0, 3})->kind, ChipKind::Pearl);
  EXPECT_EQ(board.ChipAt({0, 3})->color, ItemColor::Universal);
  // The reds matched beside the shell make a pearl each, in place of a plain chip of any colour.
  ASSERT_TRUE(board.SwapByPlayerRoutine(kRedFrom, kRedTo));
  int made = 0;
  for (float t = 0; t < 10 && !(t > 1 && board.Mode() == PlayingMode::Wait); t += 1 / 60.f) {
    board.Step(1 / 60.f);
    for (const BoardEvent& event : board.TakeEvents()) {
      const Chip* chip = event.type == BoardEvent::Type::ChipAdded ? board.FindChip(event.chip) : nullptr;
      if (!chip || chip->kind != ChipKind::Pearl) continue;
      ++made;
      EXPECT_EQ(chip->color, ItemColor::Universal);
    }
  }
  EXPECT_GE(made, 1);
}

TEST(Reactions, TheChipLavaEatsCountsForTheGoalsAndScoresNothing) {
  // The lava in the corner can eat one of the two yellows beside it; the purples matched far off are the move. No
  // generator refills the board, so nothing else is destroyed.
  std::vector<std::string> chips = kReds;
  chips[0][0] = 'L';
  LevelGoalInfo colours{.type = "ColorCollectionGoal"};
  colours["count"].SetInt(4);
  for (int i = 0; i < 4; ++i) colours[fmt::format("count_{}", i)].SetInt(50);
  const auto eaten = After({.chips = chips, .goals = {colours}}, kAsideFrom, kAsideTo);
  ASSERT_NE(eaten, nullptr);
  ASSERT_EQ(std::ranges::count_if(eaten->Chips(), [](const auto& e) { return e.second.kind == ChipKind::Lava; }), 2);
  EXPECT_EQ(eaten->GoalRemaining(eaten->Goals()[0], ItemColor::Yellow), 49) << "the eaten yellow is collected";
  for (const ItemColor other : {ItemColor::Red, ItemColor::Green, ItemColor::Blue}) {
    EXPECT_EQ(eaten->GoalRemaining(eaten->Goals()[0], other), 50);
  }
  EXPECT_EQ(eaten->Score(), 3) << "only the three purples score";
}

TEST(Dirt, AColourBombStrikeCleansIt) {
  // A red colour bomb swapped with the yellow beside it strikes every red, the one over the dirt at (0, 1) among
  // them; no line forms.
  LevelDesign design = Make({.chips = kReds, .pieces = {"......", "......", "D.....", "......"}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{2, 1}) slot.SetChip({.name = "ColorBomb", .type = SlotContent::Type::Chip});
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  board.Repaint({2, 1}, ItemColor::Red);
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 1}, {3, 1}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(At(board, {0, 1}).dirt, 0);
}

TEST(BigPieces, AShellTakesNoHitFromAHitWithoutAMatch) {
  // A booster's strike on the chip under the shell destroys it without a match, and nothing falls after it: no
  // pearl.
  BigObjectSettings shell{.position = {3, 1}, .content = {.name = "Shell", .type = SlotContent::Type::Block}};
  LevelGoalInfo pearls{.type = "PearlCollectionGoal"};
  pearls["count"].SetInt(5);
  Board board(Make({.chips = kReds, .goals = {pearls}, .big = {shell}}), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.BeginBooster());
  EXPECT_GT(board.StrikeCell({3, 0}), 0);
  board.EndBooster();
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(std::ranges::count_if(board.Chips(), [](const auto& e) { return e.second.kind == ChipKind::Pearl; }), 0);
  EXPECT_EQ(board.GoalRemaining(board.Goals()[0]), 5);
}

TEST(Lint, ObstaclesAskForTheirRulesAndGround) {
  LevelDesign design = Make({.chips = kReds, .pieces = {"DDDDDD", "DDDDDD", "DDDDDD", "DDDDDD"}});
  SlotContent lock{.name = "LockBlock", .type = SlotContent::Type::Block};
  lock["layer"].SetInt(3);
  design.slots[0].content.push_back(lock);
  design.goals = {{.type = "IceCollectionGoal"}};
  const std::vector<std::string> faults = LintObstacles(design);
  const auto says = [&](std::string_view what) {
    return std::ranges::any_of(faults, [&](const std::string& f) { return f.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(says("touches no clean ground"));
  EXPECT_TRUE(says("not on a chain level"));
  EXPECT_TRUE(says("no \"Ice\" on the board"));
}

// Clean ground that no match can reach from the dirt: across a wall, or under the undead blocker.
TEST(Lint, DirtBesideAWallOrTheUndeadTouchesNoCleanGround) {
  const auto isFaulted = [](const LevelDesign& design) {
    return std::ranges::any_of(LintObstacles(design), [](const std::string& f) {
      return f.find("touches no clean ground") != std::string::npos;
    });
  };
  const Drawing dirtLeft{.chips = kReds, .pieces = {"DDD...", "DDD...", "DDD...", "DDD..."}};
  EXPECT_FALSE(isFaulted(Make(dirtLeft)));
  LevelDesign walled = Make(dirtLeft);
  LevelExtension& walls = walled.extensions.emplace_back(LevelExtension{.type = std::string(kWallExtension)});
  for (int y = 0; y < 4; ++y) {
    SlotExtension record{.coord = {3, y}};
    Param(record.parameters, "v").SetInt(1);
    walls.slots.push_back(std::move(record));
  }
  EXPECT_TRUE(isFaulted(walled)) << "a wall right of the dirt, all the way up";
  walls.slots.pop_back();
  EXPECT_FALSE(isFaulted(walled)) << "an opening at the top";
  EXPECT_TRUE(isFaulted(Make({.chips = kReds, .pieces = {"DDDU..", "DDDU..", "DDDU..", "DDDU.."}})));
}

// Ingredients come from an ordinary generator told to make them, or as a case of an extended one.
TEST(Lint, AnExtendedGeneratorMakesIngredients) {
  LevelDesign design = Make({.chips = kReds});
  design.goals = {{.type = "IngredientsGoal"}};
  design.goals[0]["target"].SetInt(2);
  design.goals[0]["active"].SetInt(1);
  design.slots[0].content.push_back({.name = std::string(kIngredientHolder), .type = SlotContent::Type::Modifier});
  const auto isMadeFault = [&] {
    return std::ranges::any_of(LintObstacles(design), [](const std::string& f) {
      return f.find("no generator that makes them") != std::string::npos;
    });
  };
  EXPECT_TRUE(isMadeFault());
  SlotContent generator{.name = std::string(kSlotGeneratorExtended), .type = SlotContent::Type::Modifier};
  SlotContent drawn{.name = "IngredientChip", .type = SlotContent::Type::Chip};
  drawn["_weight"].Float = 1;
  generator["case1"].text = drawn.ToXml();
  design.slots[3].content.push_back(std::move(generator));
  EXPECT_FALSE(isMadeFault());
}

}  // namespace
}  // namespace match3

namespace match3 {
namespace {

LevelDesign Ruled(std::vector<std::string> chips, std::string_view rule, std::vector<std::string> pieces = {}) {
  LevelDesign design = Make({.chips = std::move(chips), .pieces = std::move(pieces)});
  design.type = std::string(rule);
  return design;
}

TEST(Tap, TakesAGroupOfOneColourAndSpendsAMove) {
  Board board(Ruled(kReds, "MatchClickRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  EXPECT_FALSE(board.Tap({5, 0})) << "a lone chip";
  EXPECT_EQ(board.MovesLeft(), 10);
  ASSERT_TRUE(board.Tap({0, 1}));  // the two reds at y = 1
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
  EXPECT_EQ(board.Score(), 2);
}

TEST(Chain, StepsBackAndPlaysWhatIsLeft) {
  Board board(Ruled(kReds, "MatchChainRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.StartChain());
  // Purples up the right: (4, 1), (5, 1), (5, 2), then back to (5, 1).
  EXPECT_TRUE(board.AddToChain({4, 1}));
  EXPECT_TRUE(board.AddToChain({5, 1}));
  EXPECT_TRUE(board.AddToChain({5, 2}));
  EXPECT_FALSE(board.AddToChain({0, 0})) << "not beside the chain's end";
  EXPECT_TRUE(board.AddToChain({5, 1}));
  EXPECT_EQ(board.Chain().size(), 2u);
  EXPECT_FALSE(board.IsLit(static_cast<int>(board.SlotAt({5, 2}) - &board.Slots()[0])))
      << "the slot stepped back from goes out";
  ASSERT_TRUE(board.ReleaseChain());
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 9);
  EXPECT_EQ(board.Score(), 2);
}

TEST(Tap, FiveLeaveAGreyBombThatTheNextTapSetsOff) {
  Board board(Ruled({"BYGYPG", "YBGBYP", "RRRRRY", "BYGYBO"}, "MatchClickRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.Tap({0, 1}));
  ASSERT_TRUE(Settle(board));
  const Chip* bomb = board.ChipAt({0, 1});
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->kind, ChipKind::CrossGrayBomb);
  const int score = board.Score();
  ASSERT_TRUE(board.Tap({0, 1}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MovesLeft(), 8);
  EXPECT_GT(board.Score(), score) << "the bomb made by the last tap went off";
  EXPECT_FALSE(board.ChipAt({0, 1}) && board.ChipAt({0, 1})->kind == ChipKind::CrossGrayBomb);
}

// A grey bomb blasts where it stands, and its ring of eight goes a tenth of a second later.
TEST(Tap, AGreyBombsRingGoesAMomentAfterItsBlast) {
  Board board(Ruled(kReds, "MatchClickRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.PlaceChip({2, 1}, ChipKind::GrayBomb));
  ASSERT_TRUE(board.Tap({2, 1}));
  const auto ringGoing = [&] {
    int going = 0;
    for (const Side side : kAllSides) going += board.ChipAt(Int2{2, 1} + side)->destroying ? 1 : 0;
    return going;
  };
  bool isBlasted = false;
  for (int frame = 0; frame < 60 && !isBlasted; ++frame) {
    board.Step(1 / 60.f);
    for (const BoardEvent& e : board.TakeEvents()) isBlasted |= e.type == BoardEvent::Type::Explosion;
  }
  ASSERT_TRUE(isBlasted);
  EXPECT_EQ(ringGoing(), 0) << "at the blast";
  for (int i = 0; i < 4; ++i) board.Step(1 / 60.f);
  EXPECT_EQ(ringGoing(), 0) << "a fifteenth of a second on";
  for (int i = 0; i < 4; ++i) board.Step(1 / 60.f);
  EXPECT_EQ(ringGoing(), 8) << "past a tenth";
}

SlotContent Lock(int layer, int colour) {
  SlotContent lock{.name = "LockBlock", .type = SlotContent::Type::Block};
  lock["layer"].SetInt(layer);
  lock["color"].SetInt(colour);
  return lock;
}

void Put(LevelDesign& design, Int2 cell, SlotContent content) {
  for (SlotSettings& slot : design.slots) {
    if (slot.position == cell) slot.content.push_back(std::move(content));
  }
}

// A colour bomb mixed with a line bomb turns the plain chips of its colour into line bombs, but a lock of that colour
// is struck as it stands: the chip under it stays a chip.
TEST(Mixes, AColourBombsStrikeHitsALockAndMakesNoBombUnderIt) {
  LevelDesign design = Make({.chips = kReds});
  for (SlotSettings& slot : design.slots) {
    for (const auto& [cell, name] : {std::pair{Int2{4, 0}, "ColorBomb"}, {Int2{5, 0}, "HLineBomb"}}) {
      if (slot.position != cell) continue;
      SlotContent bomb{.name = name, .type = SlotContent::Type::Chip};
      bomb["color"].SetInt(0);
      slot.SetChip(bomb);
    }
  }
  Put(design, {0, 1}, Lock(3, 0));  // red, over a red
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({5, 0}, {4, 0}));
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(board.MixesMade(), 1);
  ASSERT_NE(board.ChipAt({0, 1}), nullptr);
  EXPECT_EQ(board.ChipAt({0, 1})->kind, ChipKind::Simple);
  EXPECT_EQ(board.SlotAt({0, 1})->block.kind, BlockKind::Lock);
  EXPECT_LT(board.SlotAt({0, 1})->block.layer, 3) << "the strike hit it";
}

// Two colour bombs strike everything that can be destroyed: a sandwich that holds no chip too, besides the blows of
// the chips that go beside it.
TEST(Mixes, TwoColourBombsStrikeASandwichToo) {
  LevelDesign design = Make({.chips = kReds, .pieces = {"......", "......", "......", ".....W"}, .layer = 3});
  for (SlotSettings& slot : design.slots) {
    if (slot.position != Int2{2, 3} && slot.position != Int2{3, 3}) continue;
    SlotContent bomb{.name = "ColorBomb", .type = SlotContent::Type::Chip};
    bomb["color"].SetInt(0);
    slot.SetChip(bomb);
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({2, 3}, {3, 3}));
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(board.MixesMade(), 1);
  EXPECT_EQ(board.SlotAt({5, 0})->block.kind, BlockKind::None) << "struck once, and once by each of its two neighbours";
}

TEST(Chain, ALockCountsDownLiveWhileTheChainHoldsIt) {
  LevelDesign design = Ruled({"PPPPBP", "GYBPYG", "BGYPGB", "RBRPRY"}, "MatchChainRule");
  Put(design, {3, 2}, Lock(5, 4));  // purple
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const Block& lock = board.SlotAt({3, 2})->block;
  ASSERT_EQ(lock.kind, BlockKind::Lock);
  EXPECT_EQ(lock.Counter(), 5);
  ASSERT_TRUE(board.StartChain());
  for (const Int2 cell : {Int2{0, 3}, Int2{1, 3}, Int2{2, 3}, Int2{3, 3}, Int2{3, 2}}) {
    ASSERT_TRUE(board.AddToChain(cell));
  }
  EXPECT_EQ(lock.Counter(), 1) << "four plain chips in the chain; the lock is no plain chip";
  ASSERT_TRUE(board.AddToChain({3, 1}));
  EXPECT_EQ(lock.Counter(), 0) << "the chain would open it";
  ASSERT_TRUE(board.AddToChain({3, 2}));  // back one
  EXPECT_EQ(lock.Counter(), 1);
  ASSERT_TRUE(board.AddToChain({3, 3}));  // back past the lock, which leaves the chain
  EXPECT_EQ(lock.Counter(), 5);
}

TEST(Chain, OfSevenTakesTheWholeColour) {
  Board board(Ruled({"PPPPBP", "GYBPYG", "BGYPGB", "RBRPRY"}, "MatchChainRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.StartChain());
  for (const Int2 cell : {Int2{0, 3}, Int2{1, 3}, Int2{2, 3}, Int2{3, 3}, Int2{3, 2}, Int2{3, 1}, Int2{3, 0}}) {
    ASSERT_TRUE(board.AddToChain(cell));
  }
  const auto index = [&](Int2 p) { return static_cast<int>(board.SlotAt(p) - &board.Slots()[0]); };
  EXPECT_TRUE(board.IsLit(index({5, 3}))) << "the purple apart from the chain lights up too";
  ASSERT_TRUE(board.ReleaseChain());
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(std::ranges::count_if(
                board.Chips(),
                [](const auto& e) { return e.second.kind == ChipKind::Simple && e.second.color == ItemColor::Purple; }),
            0);
  // The eight purples lit leave a square bomb in their colour, brought to a plain chip elsewhere.
  const auto bombs = [&](ChipKind kind, ItemColor color) {
    return std::ranges::count_if(board.Chips(),
                                 [&](const auto& e) { return e.second.kind == kind && e.second.color == color; });
  };
  EXPECT_EQ(bombs(ChipKind::SquareBomb, ItemColor::Purple), 1);
  EXPECT_EQ(board.BombsMade(), 1);
}

TEST(Chain, OfSevenOpensEveryLockItLightsAndBackToSixLightsOnlyItself) {
  // The purple lock at (5, 3) lies apart from the chain: a chain of seven plain purples lights it with the whole
  // colour, its counter goes out, and the release opens it as the counter said.
  LevelDesign design = Ruled({"PPPPBP", "GYBPYG", "BGYPGB", "RBRPRY"}, "MatchChainRule");
  Put(design, {5, 3}, Lock(5, 4));  // purple
  const std::vector<Int2> seven = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
  Board opened(design, kOptions);
  ASSERT_TRUE(Settle(opened));
  ASSERT_TRUE(opened.StartChain());
  for (const Int2 cell : seven) ASSERT_TRUE(opened.AddToChain(cell));
  const auto index = [&](const Board& b, Int2 p) { return static_cast<int>(b.SlotAt(p) - &b.Slots()[0]); };
  EXPECT_TRUE(opened.IsLit(index(opened, {5, 3})));
  EXPECT_EQ(opened.SlotAt({5, 3})->block.Counter(), 0);
  ASSERT_TRUE(opened.ReleaseChain());
  ASSERT_TRUE(Settle(opened));
  EXPECT_NE(opened.SlotAt({5, 3})->block.kind, BlockKind::Lock) << "seven plain chips open a lock of five";

  // Back from seven to six: the rest of the colour goes out and stays, and the lock shows its five again.
  Board backed(design, kOptions);
  ASSERT_TRUE(Settle(backed));
  ASSERT_TRUE(backed.StartChain());
  for (const Int2 cell : seven) ASSERT_TRUE(backed.AddToChain(cell));
  ASSERT_TRUE(backed.AddToChain({3, 1}));
  EXPECT_EQ(backed.Chain().size(), 6u);
  EXPECT_FALSE(backed.IsLit(index(backed, {5, 3})));
  EXPECT_FALSE(backed.IsLit(index(backed, {3, 0})));
  EXPECT_EQ(backed.SlotAt({5, 3})->block.Counter(), 5);
  ASSERT_TRUE(backed.ReleaseChain());
  ASSERT_TRUE(Settle(backed));
  const Block& lock = backed.SlotAt({5, 3})->block;
  EXPECT_EQ(lock.kind, BlockKind::Lock);
  EXPECT_EQ(lock.layer, 5) << "a chain of six does not reach it";
}

TEST(Dirt, ALongChainCleansTheDirtUnderTheColourItLights) {
  // The purple at (0, 1) lies on dirt, apart from the chain of seven; the whole colour is one match.
  Board board(
      Ruled({"PPPPBP", "GYBPYG", "PGYPGB", "RBRPRY"}, "MatchChainRule", {"......", "......", "D.....", "......"}),
      kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.StartChain());
  for (const Int2 cell : {Int2{0, 3}, Int2{1, 3}, Int2{2, 3}, Int2{3, 3}, Int2{3, 2}, Int2{3, 1}, Int2{3, 0}}) {
    ASSERT_TRUE(board.AddToChain(cell));
  }
  ASSERT_TRUE(board.ReleaseChain());
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.SlotAt({0, 1})->dirt, 0);
}

TEST(Dirt, UnderALockIsCleanedByAChainThroughTheLock) {
  // Four plain purples and the purple lock of five at (3, 2), which lies on dirt; the rest of the chain is clean.
  LevelDesign design =
      Ruled({"PPPPBP", "GYBPYG", "BGYPGB", "RBRPRY"}, "MatchChainRule", {"......", "...D..", "......", "......"});
  Put(design, {3, 2}, Lock(5, 4));
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_EQ(board.SlotAt({3, 2})->dirt, 1);
  ASSERT_TRUE(board.StartChain());
  for (const Int2 cell : {Int2{0, 3}, Int2{1, 3}, Int2{2, 3}, Int2{3, 3}, Int2{3, 2}}) {
    ASSERT_TRUE(board.AddToChain(cell));
  }
  ASSERT_TRUE(board.ReleaseChain());
  ASSERT_TRUE(Settle(board));
  const Slot& slot = *board.SlotAt({3, 2});
  EXPECT_EQ(slot.dirt, 0) << "the chain touched clean ground";
  EXPECT_EQ(slot.block.kind, BlockKind::Lock);
  EXPECT_EQ(slot.block.layer, 1) << "four plain chips took four of its five";
}

TEST(Dirt, ARocketMixCleansTheDirtItFliesTo) {
  // Two rockets swapped send four rockets off; the dirt goal draws one to the dirt in the far corner.
  LevelGoalInfo dirt{.type = "DirtCollectionGoal"};
  dirt["count"].SetInt(1);
  LevelDesign design = Make({.chips = kReds, .pieces = {"D.....", "......", "......", "......"}, .goals = {dirt}});
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{4, 0} || slot.position == Int2{5, 0}) {
      slot.SetChip({.name = "RocketChip", .type = SlotContent::Type::Chip});
    }
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.SwapByPlayerRoutine({4, 0}, {5, 0}));
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MixesMade(), 1);
  EXPECT_EQ(At(board, {0, 3}).dirt, 0);
}

TEST(BigPieces, ABearIsFreedByTheHitAfterItsLastDirtAndAtOnceWithNone) {
  const auto freeing = [](Board& board) {
    EXPECT_TRUE(board.BeginBooster());
    EXPECT_GT(board.StrikeCell({0, 0}), 0);
    board.EndBooster();
    std::optional<BoardEvent> freed;
    for (const BoardEvent& event : board.TakeEvents()) {
      if (event.type == BoardEvent::Type::Obstacle && event.name == "BearFree") freed = event;
    }
    return freed;
  };
  // The reds matched at y = 1 clean the bear's last dirt; the next hit on any of its cells frees it.
  const auto board = AfterTheBearsLastDirt();
  ASSERT_NE(board, nullptr);
  ASSERT_FALSE(board->Bears()[0].destroying);
  const std::optional<BoardEvent> freed = freeing(*board);
  ASSERT_TRUE(freed);
  EXPECT_TRUE(board->Bears()[0].destroying);
  EXPECT_EQ(board->GoalRemaining(board->Goals()[0]), 0);
  // It flies off from its middle: two cells wide and three high from the corner.
  EXPECT_NEAR(freed->at.x, kSlotOffset, 1e-4f);
  EXPECT_NEAR(freed->at.y, 1.5f * kSlotOffset, 1e-4f);

  Board bare(Make({.chips = kReds, .goals = {{.type = "GummyBearGoal"}}, .big = {kBear}}), kOptions);
  ASSERT_TRUE(Settle(bare));
  EXPECT_TRUE(freeing(bare)) << "no dirt over it: the first hit frees it";
}

TEST(Tap, ALockIsNeitherTappedNorTakenIntoAGroup) {
  // The red lock at (1, 1) stands between the reds of y = 1 and the rest of their group.
  LevelDesign design = Ruled(kReds, "MatchClickRule");
  Put(design, {1, 1}, Lock(1, 0));
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  EXPECT_FALSE(board.Tap({1, 1})) << "the lock itself";
  EXPECT_FALSE(board.Tap({0, 1})) << "a red alone beside a red lock";
  EXPECT_EQ(board.MovesLeft(), 10);
  EXPECT_EQ(board.SlotAt({1, 1})->block.kind, BlockKind::Lock);
  const int lock = static_cast<int>(board.SlotAt({1, 1}) - &board.Slots()[0]);
  for (const std::vector<int>& group : board.FindGroups()) EXPECT_EQ(std::ranges::count(group, lock), 0);
}

TEST(Tap, AGroupFloodsThroughAPearlIntoAnyColour) {
  // The two reds at y = 1 touch a pearl at (2, 1); through it the group takes the red above it, the green under it
  // and the yellow beside it, and from that yellow the yellow under it too.
  LevelDesign design = Ruled(kReds, "MatchClickRule");
  for (SlotSettings& slot : design.slots) {
    if (slot.position == Int2{2, 1}) slot.SetChip({.name = "Pearl", .type = SlotContent::Type::Chip});
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const auto index = [&](Int2 p) { return static_cast<int>(board.SlotAt(p) - &board.Slots()[0]); };
  std::vector<int> group = board.GroupOf(index({0, 1}));
  std::ranges::sort(group);
  std::vector<int> expected = {index({0, 1}), index({1, 1}), index({2, 1}), index({2, 2}),
                               index({2, 0}), index({3, 1}), index({3, 0})};
  std::ranges::sort(expected);
  EXPECT_EQ(group, expected);
}

TEST(Tap, ABombMixesWithTheNeighbourOfTheTablesFirstPairOnceItHasSlidOntoIt) {
  // The tapped line bomb at (2, 1) has a line bomb on its right and a square bomb on its left. The table lists the
  // square bomb with a line before two lines, so the wide cross runs, whatever side comes first; the square bomb
  // slides over in a fifth of a second, easing in and out, and only then do the two mix.
  LevelDesign design = Ruled(kReds, "MatchClickRule");
  for (SlotSettings& slot : design.slots) {
    const auto bomb = [&](std::string name) {
      SlotContent chip{.name = std::move(name), .type = SlotContent::Type::Chip};
      chip["color"].SetInt(0);
      slot.SetChip(chip);
    };
    if (slot.position == Int2{1, 1}) bomb("SimpleBomb");
    if (slot.position == Int2{2, 1} || slot.position == Int2{3, 1}) bomb("HLineBomb");
  }
  Board board(design, kOptions);
  ASSERT_TRUE(Settle(board));
  const int square = board.ChipAt({1, 1})->id;
  ASSERT_TRUE(board.Tap({2, 1}));
  std::optional<BoardEvent> beam;
  int frame = 0;
  for (; frame < 30 && !beam; ++frame) {
    for (const BoardEvent& event : board.TakeEvents()) {
      if (event.type == BoardEvent::Type::Beam && !beam) beam = event;
    }
    if (frame == 6) {  // half way in time, and so in place
      ASSERT_NE(board.FindChip(square), nullptr);
      EXPECT_NEAR(board.FindChip(square)->world.x, 2 * kSlotOffset, 1e-3f);
      EXPECT_NEAR(board.FindChip(square)->world.y, 1.5f * kSlotOffset, 1e-3f);
    }
    if (frame == 3) {
      EXPECT_LT(board.FindChip(square)->world.x, 1.75f * kSlotOffset) << "eased in";
    }
    board.Step(1 / 60.f);
  }
  ASSERT_TRUE(beam);
  EXPECT_GE(frame - 1, 12) << "the mix waits for the slide";
  EXPECT_LE(frame - 1, 13);
  EXPECT_EQ(beam->value, 0b11111) << "a cross one cell wide on each side";
  ASSERT_TRUE(Settle(board));
  EXPECT_EQ(board.MixesMade(), 1);
  EXPECT_EQ(board.MovesLeft(), 9);
}

// A tapped bomb's partner slides onto it for a fifth of a second before the two mix. Should either go some other way
// meanwhile (a tutorial puts a piece in the partner's place, a blast takes the tapped one), there is no mix: the board
// comes to rest, the move is spent, and a partner that is still there glides back to its own cell.
TEST(Tap, AMixWhoseBombGoesAnotherWayDuringTheSlideIsGivenUp) {
  struct Case {
    std::string what;
    Int2 partner;
    std::function<void(Board&)> meanwhile;
    bool isPartnerLeft;
  };
  const std::vector<Case> cases = {
      {"the partner is replaced",
       {3, 1},
       [](Board& b) {
         EXPECT_TRUE(b.PlaceChip({3, 1}, ChipKind::Simple));
       },
       false},
      {"the tapped bomb is struck",
       {2, 2},
       [](Board& b) {
         EXPECT_GT(b.StrikeCell({2, 1}), 0);
       },
       true},
  };
  for (const Case& c : cases) {
    LevelDesign design = Ruled(kReds, "MatchClickRule");
    for (SlotSettings& slot : design.slots) {
      if (slot.position != Int2{2, 1} && slot.position != c.partner) continue;
      SlotContent chip{.name = "HLineBomb", .type = SlotContent::Type::Chip};
      chip["color"].SetInt(0);
      slot.SetChip(chip);
    }
    Board board(design, kOptions);
    ASSERT_TRUE(Settle(board)) << c.what;
    const int partner = board.ChipAt(c.partner)->id;
    ASSERT_TRUE(board.Tap({2, 1})) << c.what;
    for (int frame = 0; frame < 4; ++frame) board.Step(1 / 60.f);
    ASSERT_GT(engine::Length(board.FindChip(partner)->local), 0.05f) << c.what << ": it is on its way";
    c.meanwhile(board);
    ASSERT_TRUE(Settle(board)) << c.what << ": the board is not held by the slide";
    EXPECT_EQ(board.MixesMade(), 0) << c.what;
    EXPECT_EQ(board.MovesLeft(), 9) << c.what;
    const Chip* left = board.FindChip(partner);
    EXPECT_EQ(left != nullptr, c.isPartnerLeft) << c.what;
    if (left) {
      EXPECT_LT(engine::Length(left->local), 1e-4f) << c.what << ": home again";
      EXPECT_EQ(left->kind, ChipKind::LineBombH) << c.what;
    }
    EXPECT_TRUE(board.Tap({2, 1})) << c.what << ": the next tap is taken";
  }
}

// Long chains in a row are complimented ever higher, each adding its compliment's score to what its chips scored.
TEST(Chain, LongChainsInARowAddTheirComplimentsScores) {
  Board board(Ruled({"PPPPGGGG", "BYBPYBYG", "YBYPBYBG", "BYBPYBYG"}, "MatchChainRule"), kOptions);
  ASSERT_TRUE(Settle(board));
  const std::vector<std::vector<Int2>> chains = {{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}},
                                                 {{4, 3}, {5, 3}, {6, 3}, {7, 3}, {7, 2}, {7, 1}, {7, 0}}};
  int expected = 0;
  for (size_t i = 0; i < chains.size(); ++i) {
    const std::string name = fmt::format("LongLine{}", i + 1);
    const ScoreBonus* bonus = board.FindScoreBonus(name);
    ASSERT_NE(bonus, nullptr) << name;
    const int before = board.Score();
    ASSERT_TRUE(board.StartChain());
    for (const Int2 cell : chains[i]) ASSERT_TRUE(board.AddToChain(cell)) << name;
    ASSERT_TRUE(board.ReleaseChain());
    std::vector<BoardEvent> compliments;
    int hits = 0;
    for (int frame = 0; frame < 240; ++frame) {
      board.Step(1 / 60.f);
      for (const BoardEvent& e : board.TakeEvents()) {
        if (e.type == BoardEvent::Type::Feedback) compliments.push_back(e);
        if (e.type == BoardEvent::Type::Score) hits += e.value;
      }
    }
    ASSERT_EQ(compliments.size(), 1u) << name;
    EXPECT_EQ(compliments[0].name, name);
    EXPECT_EQ(compliments[0].value, bonus->score);
    EXPECT_EQ(board.Score() - before, hits + bonus->score) << name;
    expected += bonus->score;
  }
  EXPECT_GT(expected, 2 * board.FindScoreBonus("LongLine1")->score) << "the second is worth more";
}

TEST(Chain, LongChainsInARowAreSavedAndStartAgainOnceTheGoalsAreMet) {
  const std::vector<Int2> seven = {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}};
  const auto played = [&](int thirdStar) {
    LevelDesign design = Ruled({"PPPPBP", "GYBPYG", "BGYPGB", "RBRPRY"}, "MatchChainRule");
    design.firstStarScore = thirdStar - 2, design.secondStarScore = thirdStar - 1, design.thirdStarScore = thirdStar;
    auto board = std::make_unique<Board>(design, kOptions);
    EXPECT_TRUE(Settle(*board));
    EXPECT_TRUE(board->StartChain());
    for (const Int2 cell : seven) EXPECT_TRUE(board->AddToChain(cell));
    EXPECT_TRUE(board->ReleaseChain());
    EXPECT_TRUE(Settle(*board));
    return board->SessionXml();
  };
  EXPECT_NE(played(100000).find(R"(<rule longLineTrick="1")"), std::string::npos);
  EXPECT_NE(played(5).find(R"(<rule longLineTrick="0")"), std::string::npos) << "the stars goal is met";
}

// The flood's water shows at its line from the first frame, then moves towards a new line five rows a second, as
// many frames as the rate gives, and stops at the line.
TEST(Flood, TheWaterRisesFiveRowsASecondAtSixtyAndFiftyFrames) {
  for (const float fps : {60.f, 50.f}) {
    const float dt = 1 / fps;
    float shown = FloodShownRows(-1, 2, dt);
    EXPECT_EQ(shown, 2);
    for (int frame = 0; frame < static_cast<int>(fps); ++frame) shown = FloodShownRows(shown, 9, dt);
    EXPECT_NEAR(shown, 7, 1e-3) << fps << " frames a second, after one second";
    for (int frame = 0; frame < static_cast<int>(fps) / 2; ++frame) shown = FloodShownRows(shown, 9, dt);
    EXPECT_FLOAT_EQ(shown, 9) << fps << " frames a second, at its line";
    for (int frame = 0; frame < static_cast<int>(fps) / 5; ++frame) shown = FloodShownRows(shown, 6, dt);
    EXPECT_NEAR(shown, 8, 1e-3) << fps << " frames a second, a fifth of a second down";
  }
}

}  // namespace
}  // namespace match3
