#include "engine/assets/data.hpp"
#include "engine/core/time.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/rehearsal.hpp"
#include "support/engine_test.hpp"

namespace flipper {
namespace {

class FlipperSolutions : public EngineTest {};

TEST_F(FlipperSolutions, EveryBoardIsWonByItsRecordedSolution) {
  const auto levels = TW_Helper::LoadLevels();
  ASSERT_FALSE(levels.empty());
  for (const TW_Helper_Levels& entry : levels) {
    SCOPED_TRACE(entry.style + " " + entry.level);
    const BoardSpec spec = BoardSpec::Load(entry.style, entry.level);
    for (int phase = 0; phase < 6; ++phase) {  // whatever frame the launch falls on between two physics steps
      const RehearsalResult result =
          Rehearse(*engine, entry.style, entry.level, spec.solution, {.leadFrames = 30 + phase});
      EXPECT_TRUE(result.isWon) << "phase " << phase << ": " << result.cellsLeft << " of " << result.cellsTotal
                                << " cells left after " << result.frames << " frames";
    }
  }
}

}  // namespace
}  // namespace flipper

namespace flipper {
namespace {

TEST_F(FlipperSolutions, NudgedReplaysStillWinAtLeastHalfTheTime) {
  for (const TW_Helper_Levels& entry : TW_Helper::LoadLevels()) {
    SCOPED_TRACE(entry.style + " " + entry.level);
    const BoardSpec spec = BoardSpec::Load(entry.style, entry.level);
    int wins = 0;
    for (int variant = 0; variant < 27; ++variant) {
      if (variant != 13) wins += Rehearse(*engine, entry.style, entry.level, Nudged(spec.solution, variant)).isWon;
    }
    // A boss is won by one tap, with no second chance: a fifth of them.
    EXPECT_GE(wins, entry.level == "boss" ? 6 : 13) << "of 26";
  }
}

TEST_F(FlipperSolutions, ABoardWithMoversIsWonWheneverThePlayerLaunches) {
  int boards = 0;
  for (const TW_Helper_Levels& entry : TW_Helper::LoadLevels()) {
    const BoardSpec spec = BoardSpec::Load(entry.style, entry.level);
    if (spec.movers.empty()) continue;
    SCOPED_TRACE(entry.style + " " + entry.level);
    ++boards;
    // The movers set off with the board: a launch a second or two later meets them elsewhere.
    for (const int lead : {75, 120}) {
      EXPECT_TRUE(Rehearse(*engine, entry.style, entry.level, spec.solution, {.leadFrames = lead}).isWon) << lead;
    }
  }
  EXPECT_GE(boards, 3) << "boards with movers";
}

TEST_F(FlipperSolutions, NoBoardIsWonWithoutTheFlippers) {
  for (const TW_Helper_Levels& entry : TW_Helper::LoadLevels()) {
    SCOPED_TRACE(entry.style + " " + entry.level);
    for (const Vec2& drag : {Vec2(0, -1), Vec2(0, -140)}) {  // the weakest launch, and a straight one at full strength
      EXPECT_FALSE(Rehearse(*engine, entry.style, entry.level, {.drag = drag}, {.stopOnLostBall = false}).isWon)
          << drag.y;
    }
  }
}

TEST_F(FlipperSolutions, ABallLetGoAnywhereComesDownToTheFlippers) {
  for (const TW_Helper_Levels& entry : TW_Helper::LoadLevels()) {
    SCOPED_TRACE(entry.style + " " + entry.level);
    // Over the whole area where cells may stand, its edges included: 1.95 from the middle, from 1.75 below it to 2.7
    // above, less the rounded top corners.
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) {
        const float x = -1.95f + 3.9f * static_cast<float>(i) / 7, y = -1.75f + 4.45f * static_cast<float>(j) / 7;
        if (std::abs(x) + std::max(y - 1.85f, 0.f) > 1.951f) continue;
        const RehearsalResult result = Rehearse(*engine, entry.style, entry.level, {},
                                                {.seconds = 10, .isRestRuleOn = false, .dropAt = Vec2(x, y)});
        EXPECT_TRUE(result.isBlocked || result.reachedFlippers)
            << "from " << x << ", " << y << " to " << result.ballAtEnd.x << ", " << result.ballAtEnd.y;
      }
    }
  }
}

}  // namespace
}  // namespace flipper
