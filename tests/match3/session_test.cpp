// The saved attempt read back: every shipped level, played a little, comes back as it stood.
#include <gtest/gtest.h>

#include "engine/assets/assets.hpp"
#include "minigames/match3/engine/ai_player.hpp"
#include "minigames/match3/engine/boosters.hpp"
#include "minigames/match3/match3_levels.hpp"

namespace match3 {
namespace {

// Gives nullopt when the level has no text, which the loop over the levels takes as its end. The
// number is set by hand after the reading.
std::optional<LevelDesign> Shipped(int number) {
  const auto text = engine::Assets::Read(fmt::format("{}/{}", kLevelsFolder, number), ".xml");
  if (!text) return std::nullopt;
  LevelDesign design = LevelDesign::Deserialize(*text);
  design.number = number;
  return design;
}

// Steps the board at 60 frames a second until it rests, for at most 30 simulated seconds. False
// means that the attempt finished, that the board waits for moves to be bought or given, or that
// time ran out, so callers can't take false as a sign of one particular state.
bool Settle(Board& board) {
  for (float t = 0; t < 30; t += 1 / 60.f) {
    board.Step(1 / 60.f);
    board.TakeEvents();
    if (board.IsFinished() || board.IsWaitingForMoves()) return false;
    // The first 0.3 seconds don't count as rest, even when the board already looks idle. At 1/60 a
    // step that makes about twenty steps before true can be returned.
    if (board.Mode() == PlayingMode::Wait && !board.IsSwapping() && t > 0.3f) return true;
  }
  return false;
}

// Everything the player sees of the attempt and the goals count on, cell by cell.
std::string Picture(const Board& board) {
  // The state becomes plain text, so one comparison covers it and a mismatch shows the differing
  // line. Fields left out here, such as the colour mask, need a check of their own.
  std::string text = fmt::format("score {} stars {} moves {} deep {} water {}\n", board.Score(), board.StarCount(),
                                 board.MovesLeft(), board.DeepIndex(), board.WaterLine());
  for (const Goal& goal : board.Goals()) {
    text += fmt::format("goal {} {}", goal.name, board.GoalRemaining(goal));
    for (const auto& [color, wanted] : goal.colorTarget) text += fmt::format(" {}", board.GoalRemaining(goal, color));
    text += "\n";
  }
  for (const Slot& slot : board.Slots()) {
    const Chip* chip = board.ChipAt(slot.position);
    text += fmt::format("{} {}", slot.position.ToString(), slot.active ? "" : "off ");
    // Chips are written by cell, kind, colour and layer, with no identity: a restored board may
    // number its chips differently and still match.
    if (chip) text += fmt::format("{}:{}:{} ", TemplateName(chip->kind), static_cast<int>(chip->color), chip->layer);
    if (slot.HasBlock()) {
      text +=
          fmt::format("{}:{}:{} ", BlockName(slot.block.kind), slot.block.layer, static_cast<int>(slot.block.color));
    }
    text += fmt::format("dirt {} glass {}\n", slot.dirt, slot.glass);
  }
  for (const BigPiece& bear : board.Bears()) text += fmt::format("bear {} {}\n", bear.position.ToString(), bear.gone);
  for (const ChipsProvider& p : board.Providers()) text += fmt::format("provider {}\n", p.moves);
  return text;
}

TEST(Session, EveryLevelPlayedALittleComesBackFromItsRecordAsItStood) {
  int levels = 0;
  // The levels must be numbered from 1 without a gap, since the first missing number ends the loop
  // and leaves the later levels untested.
  for (int number = 1;; ++number) {
    const std::optional<LevelDesign> design = Shipped(number);
    if (!design) break;
    SCOPED_TRACE(fmt::format("level {}", number));
    Board board(*design, {.seed = static_cast<uint64_t>(number), .showHints = false});
    engine::RandomSource random(number);
    ASSERT_TRUE(Settle(board));
    // A move that can't be made, or one after which the board doesn't settle, ends the play early
    // without failing the test.
    for (int move = 0; move < 3; ++move) {
      if (!PlayOneMove(board, AiSelector::Best, random) || !Settle(board)) break;
    }
    // A board that is over or not at rest is passed over and not counted. The final count of at
    // least 45 keeps the test from passing with too many levels skipped.
    if (board.IsFinished() || board.Mode() != PlayingMode::Wait) continue;
    const std::optional<SavedSession> saved = ReadSession(board.SessionXml(false), *design);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->boosterSelected);
    // The seed differs from the first board's on purpose: what matches afterwards must come from
    // the record and not from repeating the same random draws.
    Board back(*saved, {.seed = 99, .showHints = false});
    EXPECT_EQ(back.ColorMask(), board.ColorMask());
    EXPECT_EQ(Picture(back), Picture(board));
    // It plays on.
    ASSERT_TRUE(Settle(back));
    EXPECT_TRUE(back.IsThereAnyMoves());
    ++levels;
  }
  EXPECT_GE(levels, 45);
}

TEST(Session, ThePearlsKeepComingAfterTheAttemptIsTakenUp) {
  const std::optional<LevelDesign> design = Shipped(31);
  ASSERT_TRUE(design);
  Board board(*design, {.seed = 5, .showHints = false});
  ASSERT_TRUE(Settle(board));
  ASSERT_TRUE(board.BeginBooster());
  BoosterRun run(board, BoosterKind::Pearl, 1);
  // The booster is stepped before the board in each frame, for up to 600 frames, or ten seconds.
  for (int i = 0; i < 600 && !run.IsDone(); ++i) run.Step(1 / 60.f), board.Step(1 / 60.f);
  ASSERT_TRUE(Settle(board));
  engine::RandomSource random(2);
  for (int move = 0; move < 2; ++move) ASSERT_TRUE(PlayOneMove(board, AiSelector::Best, random) && Settle(board));
  ASSERT_EQ(board.Providers().size(), 1u);
  // The provider's period is 5, as checked on the restored board below; two moves have passed,
  // which leaves 3.
  ASSERT_EQ(board.Providers()[0].moves, 3);
  const std::optional<SavedSession> saved = ReadSession(board.SessionXml(), *design);
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->boosterSelected);
  Board back(*saved, {.seed = 6, .showHints = false});
  ASSERT_EQ(back.Providers().size(), 1u);
  EXPECT_EQ(back.Providers()[0].protoforms, std::vector{ChipKind::Pearl});
  EXPECT_EQ(back.Providers()[0].movesPeriod.min, 5);
  ASSERT_TRUE(Settle(back));
  // Counts the pearls that stand in a slot, leaving out those already being destroyed.
  const auto pearls = [&] {
    return std::ranges::count_if(back.Chips(), [](const auto& e) {
      return e.second.slot >= 0 && e.second.kind == ChipKind::Pearl && !e.second.destroying;
    });
  };
  // Three more moves to the next drop of two: taps that take no pearl.
  for (int move = 1; move <= 3; ++move) {
    const auto before = pearls();
    const std::vector<std::vector<int>> groups = back.FindGroups();
    // Groups with a Universal cell are passed over, so the tap itself leaves the pearls alone and
    // a change in their number comes from the provider.
    const auto plain = std::ranges::find_if(groups, [&](const std::vector<int>& group) {
      return std::ranges::none_of(
          group, [&](int s) { return back.CellColor(back.Slots()[s].position) == ItemColor::Universal; });
    });
    ASSERT_NE(plain, groups.end());
    ASSERT_TRUE(back.Tap(back.Slots()[plain->front()].position));
    ASSERT_TRUE(Settle(back));
    EXPECT_EQ(pearls(), before + (move == 3 ? 2 : 0)) << "move " << move;
  }
}

TEST(Session, ARecordOfAnotherLevelOrOneThatIsDamagedIsNotTakenUp) {
  const std::optional<LevelDesign> one = Shipped(1), two = Shipped(2);
  ASSERT_TRUE(one && two);
  Board board(*one, {.seed = 1});
  ASSERT_TRUE(Settle(board));
  const std::string xml = board.SessionXml();
  ASSERT_TRUE(ReadSession(xml, *one));
  EXPECT_FALSE(ReadSession(xml, *two)) << "another level";
  // Replaces the first occurrence of a piece of the record. When the piece is missing the record
  // comes back whole, is accepted, and the expectation below fails, so a change of format can't
  // turn a case into an empty one.
  const auto damaged = [&](std::string_view from, std::string_view to) {
    std::string text = xml;
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  for (const std::string& bad : {std::string("<session"), damaged("color_mask=\"0:", "color_mask=\"9:"),
                                 damaged("moves_count=\"", "moves_count=\"x"),
                                 damaged("<slot position=\"(0, 0)\"", "<slot position=\"(40, 0)\""),
                                 damaged("ColorCollectionGoal", "StarsGoal")}) {
    EXPECT_FALSE(ReadSession(bad, *one)) << bad.substr(0, 120);
  }
}

}  // namespace
}  // namespace match3
