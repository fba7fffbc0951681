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
    for (int phase = 0; phase < 3; ++phase) {  // whatever frame the launch falls on between two physics steps
      const double start = Time::PreciseNow();
      const RehearsalResult result =
          Rehearse(*engine, entry.style, entry.level, spec.solution, {.leadFrames = 30 + phase});
      EXPECT_TRUE(result.isWon) << "phase " << phase << ": " << result.cellsLeft << " of " << result.cellsTotal
                                << " cells left after " << result.frames << " frames";
      (void)start;
    }
  }
}

}  // namespace
}  // namespace flipper
