#include "engine/assets/data.hpp"
#include "engine/core/time.hpp"
#include "minigames/flipper/helper.hpp"
#include "minigames/flipper/movers.hpp"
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
      // A board with a bridge is laid out for a ball that goes over it: its solution must take the ball across.
      if (!spec.bridges.empty()) {
        EXPECT_GT(result.bridgeCrossings, 0)
            << "phase " << phase << ": on a bridge " << result.bridgeEntries << " times, never across";
      }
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

TEST_F(FlipperSolutions, ANudgedReplayKeepsADragItNeitherTurnsNorStretches) {
  // A drag of whole pixels, as a solution stores it: turned there and back it comes out a hair off.
  const Solution solution{.drag = {3, -105}, .holds = {{false, 209, 218}}};
  for (const int variant : {13, 4, 22}) {
    SCOPED_TRACE(variant);
    const Solution nudged = Nudged(solution, variant);
    EXPECT_EQ(nudged.drag.x, solution.drag.x);
    EXPECT_EQ(nudged.drag.y, solution.drag.y);
    EXPECT_EQ(nudged.holds[0].from, 209 + (variant / 9 - 1) * 2);
  }
  EXPECT_NEAR(Length(Nudged(solution, 16).drag), Length(solution.drag) * 1.03f, 0.01f);  // 3% stronger
  const Solution turned = Nudged(solution, 12);                                          // a degree back
  EXPECT_NEAR(Length(turned.drag), Length(solution.drag), 0.01f);
  EXPECT_NEAR(turned.drag.x - solution.drag.x, -105 * std::sin(kDegToRad), 0.05f);
}

TEST_F(FlipperSolutions, AReplayCountsABridgeCrossedOnlyFromEndToEnd) {
  struct Case {
    const char* name;
    BridgeSpec bridge;
    Vec2 dropAt;
    int crossings;
  };
  const Case cases[] = {
      // Down a lane on the left, from its upper end to its lower.
      {"down the lane", {.from = {-1.2f, 1.6f}, .to = {-1.2f, -0.6f}}, {-1.2f, 2.f}, 1},
      // Across the upper end of a level lane: on at its entry, and off again the same way.
      {"past its end", {.from = {-1.f, 1.5f}, .to = {1.f, 1.5f}}, {-1.2f, 2.f}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoardSpec spec;
    spec.style = "wood";
    spec.level = "1";
    spec.cells = {{{1.5f, 2.5f}, 0}};
    spec.bridges = {c.bridge};
    const RehearsalResult result =
        Rehearse(*engine, "wood", "1", {}, {.seconds = 4, .isRestRuleOn = false, .dropAt = c.dropAt, .spec = spec});
    EXPECT_GT(result.bridgeEntries, 0);
    EXPECT_EQ(result.bridgeCrossings, c.crossings);
  }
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
    // Just over each round piece, where a ball can sit on its top: dead above it and a little to either side.
    const BoardSpec spec = BoardSpec::Load(entry.style, entry.level);
    std::vector<Vec3> rounds;
    for (const BumperSpec& b : spec.bumpers) rounds.push_back({b.at, b.radius});
    for (const Vec3& p : spec.posts) rounds.push_back(p);
    for (const Vec3& round : rounds) {
      for (const float dx : {0.f, 0.02f, -0.02f, 0.08f, -0.08f}) {
        const Vec2 at{round.x + dx, round.y + round.z + 0.17f};
        const RehearsalResult result =
            Rehearse(*engine, entry.style, entry.level, {}, {.seconds = 10, .isRestRuleOn = false, .dropAt = at});
        EXPECT_TRUE(result.isBlocked || result.reachedFlippers)
            << "from " << at.x << ", " << at.y << " over the piece at " << round.x << ", " << round.y << " to "
            << result.ballAtEnd.x << ", " << result.ballAtEnd.y;
      }
    }
  }
}

}  // namespace
}  // namespace flipper

namespace flipper {
namespace {

// Where each cell can be: at rest, or anywhere on its mover's loop.
std::vector<std::vector<Vec2>> PlacesOfCells(const BoardSpec& spec) {
  std::vector<std::vector<Vec2>> places;
  for (const CellSpec& cell : spec.cells) places.push_back({cell.at});
  for (const MoverSpec& mover : spec.movers) {
    Vec2 rest;
    for (const int i : mover.cells) rest += spec.cells[i].at;
    rest /= static_cast<float>(mover.cells.size());
    std::optional<std::pair<Vec3, Vec3>> corners;
    if (mover.corners) corners = {{Vec3(rest + mover.corners->first, 0), Vec3(rest + mover.corners->second, 0)}};
    std::vector<Vec3> nodes;
    for (const Vec2& n : mover.nodes) nodes.push_back(Vec3(rest + n, 0));
    for (const bool rightFirst : {false, true}) {
      const MoverPlan plan =
          Movers::Plan(Vec3(rest, 0), corners, nodes, mover.speed, rightFirst, mover.rotate, mover.rotateTime);
      for (float t = 0; t < plan.Period(); t += 0.05f) {
        const MoverPose pose = Movers::PoseAt(plan, Vec3(rest, 0), t);
        const float a = pose.angle * kDegToRad;
        for (const int i : mover.cells) {
          const Vec2 d = mover.cells.size() == 1 && !mover.rotate ? Vec2() : spec.cells[i].at - rest;
          const Vec2 turned{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
          places[i].push_back(Vec2(pose.position) + turned);
        }
      }
    }
  }
  return places;
}

TEST_F(FlipperSolutions, CellsComeInThreeColoursAndNeverStandWhereTheBallIsLaunchedOrWaits) {
  for (const TW_Helper_Levels& entry : TW_Helper::LoadLevels()) {
    SCOPED_TRACE(entry.style + " " + entry.level);
    const BoardSpec spec = BoardSpec::Load(entry.style, entry.level);
    int counts[3] = {};
    for (const CellSpec& cell : spec.cells) ++counts[cell.color];
    if (spec.cells.size() >= 3) {
      EXPECT_TRUE(counts[0] > 0 && counts[1] > 0 && counts[2] > 0);
    }
    if (entry.style != "wood") {
      EXPECT_LE(*std::max_element(counts, counts + 3), 9);
    }
    const auto places = PlacesOfCells(spec);
    for (int i = 0; i < std::ssize(places); ++i) {
      for (const Vec2& p : places[i]) {
        const bool inLaunch = std::abs(p.x) < Layout::kLaunchHalf.x && std::abs(p.y + 1.419f) < Layout::kLaunchHalf.y;
        EXPECT_FALSE(inLaunch || Layout::kWaitZone.Contains(p)) << "cell " << i << " at " << p.x << ", " << p.y;
      }
    }
  }
}

TEST_F(FlipperSolutions, EachStyleRisesFromAFewCellsToManyAndSteamEighteenHasNoSlopes) {
  for (const std::string style : {"wood", "steam", "neon"}) {
    SCOPED_TRACE(style);
    const auto cells = [&](const std::string& level) { return BoardSpec::Load(style, level).cells.size(); };
    EXPECT_GE(cells("1"), 3u);
    EXPECT_LE(cells("1"), 5u);
    size_t firstHalf = 0, secondHalf = 0;
    for (int n = 1; n <= 10; ++n) firstHalf += cells(std::to_string(n));
    for (int n = 11; n <= 20; ++n) secondHalf += cells(std::to_string(n));
    EXPECT_GT(secondHalf, firstHalf + 20) << "the later boards hold more";
    EXPECT_GE(cells("20"), 15u) << "the last board holds fifteen or more";
    // Nor do the last boards fall back towards the few of the first: from board 18 on, none holds more than one cell
    // fewer than the board before it.
    for (const std::string level : {"19", "20"}) {
      EXPECT_GE(cells(level) + 1, cells(std::to_string(std::stoi(level) - 1))) << "board " << level;
    }
  }
  EXPECT_FALSE(BoardSpec::Load("steam", "18").hasSlopes);
}

}  // namespace
}  // namespace flipper
