/*
 * Plays the paint-pop minigame through its real scene, frame by frame, and checks level layouts,
 * shooting, the rainbow attack, win rates and interstitial timing. Open stores a level number,
 * builds the scene and waits for play to begin, so a test calls it before it touches the game or
 * its disk. After that a test either fixes one wall part with StandWallAt and fires with Hold, or
 * lets a simulated player decide in each frame whether to press.
 */
#include <cstdio>
#include <deque>

#include "economy/economy_test.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/arcade/paint_pop/coach.hpp"
#include "minigames/arcade/paint_pop/colors_controller.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/disk.hpp"
#include "minigames/arcade/paint_pop/level_controller.hpp"
#include "minigames/arcade/paint_pop/paint_pop_scene.hpp"
#include "minigames/arcade/paint_pop/player.hpp"
#include "minigames/common/level_track.hpp"

namespace paint_pop {
namespace {

class PaintPop : public economy::EconomyTest {
 protected:
  void Open(int level) {
    Store::SetInt("PaintPop_Controller_CurrentLevel", level);
    Load([&] { BuildPaintPopScene(screen->Root()); });
    game = PaintPop_Controller::Instance;
    ASSERT_TRUE(RunUntil(State::S1_Game));
  }

  // Gives up after 600 frames, ten seconds of play, so a state that does not come fails the
  // caller's check instead of hanging the run.
  bool RunUntil(State state) {
    for (int frame = 0; frame < 600 && game->state != state; ++frame) RunFrames();
    return game->state == state;
  }

  static PaintPop_LevelController& Level() { return *PaintPop_LevelController::Instance; }

  // Leaves one standing part of the outer wall, so many degrees from the line of fire.
  void StandWallAt(float degrees) {
    // Rotation stops first, or the part would drift from its angle while shots fly. The line of
    // fire is at 180 degrees, hence the offset below: 0 puts the part in the way, and 180 turns it
    // behind the disk.
    Level().PauseRotation();
    auto& walls = game->disk->curEmptyDisk->walls;
    for (const auto& wall : walls) {
      for (const auto& part : wall.wallParts) part->SetActive(part == walls[1].wallParts[0]);
    }
    walls[1].wallParent->SetEulerAngles({0, 180 + degrees, 0});
  }

  // The eight extra frames let the last shot land before the caller checks. With one shot in six
  // frames, Hold(24) fires four and Hold(1) fires one.
  void Hold(int frames) {
    game->Press();
    RunFrames(frames);
    game->Release();
    RunFrames(8);
  }

  static std::vector<std::vector<bool>> Layout() {
    std::vector<std::vector<bool>> walls;
    for (const auto& station : Level().emptydisks) {
      for (const auto& wall : station->walls) walls.push_back(wall.wp_active);
    }
    return walls;
  }

  Handle<PaintPop_Controller> game;
};

TEST_F(PaintPop, EveryLevelHasItsDisksAndWallsWithGaps) {
  Open(1);
  for (int level = 1; level <= 500; ++level) {
    SCOPED_TRACE(level);
    game->currentLevel = level;
    game->Init();
    const int disks = game->countDisksInLevel;
    // Together the two bounds demand one disk for levels 1 to 3, two for 4 to 13, two or three for
    // 14 to 21, three for 22 to 31, and three or four beyond.
    EXPECT_GE(disks, level <= 3 ? 1 : level <= 21 ? 2 : 3);
    EXPECT_LE(disks, level <= 3 ? 1 : level <= 13 ? 2 : level <= 31 ? 3 : 4);
    ASSERT_EQ(std::ssize(Layout()), 2 * disks);
    for (const std::vector<bool>& wall : Layout()) {
      EXPECT_GE(std::ranges::count(wall, true), 1);
      EXPECT_LE(std::ranges::count(wall, true), level == 1 ? 1 : 16);
      EXPECT_FALSE(wall.back());
    }
    RunFrames();
  }
}

TEST_F(PaintPop, ARetryKeepsTheLayout) {
  Open(40);
  const auto before = Layout();
  game->OnRaycast_Lose();
  game->BtnResetGame();
  EXPECT_EQ(Layout(), before);
}

TEST_F(PaintPop, TablesThatWouldHangADrawAreRefused) {
  // Each refused table differs from the accepted one in a single value, so the refusal can be put
  // down to the part count or to the band alone.
  const auto read = [](int parts, const char* band) {
    return WallTable::Read(Data::Parse(fmt::format(R"({{"wallParts": {}, "presets": [[[0, 90]]], "easyRot": [0, 3],
                                                        "mediumRot": {}, "hardRot": [0, 3]}})",
                                                   parts, band),
                                       "walls"));
  };
  EXPECT_NO_THROW(read(14, "[1, 2.5]"));
  EXPECT_THROW(read(13, "[1, 2.5]"), DataError);
  EXPECT_THROW(read(14, "[1.2, 1.9]"), DataError);
  EXPECT_THROW(read(14, "[1, 2]"), DataError);
}

TEST_F(PaintPop, HoldingFiresTenPaidShotsASecondAtThePartInFront) {
  Open(1);
  StandWallAt(180);  // behind the disk, where it must stop nothing
  const int coins = Coins().currency;
  Hold(120);
  RunSeconds(1);
  EXPECT_EQ(game->disk->CountColored(), 20);
  EXPECT_EQ(Coins().currency - coins, 40);
  // With parts 0 to 19 painted, part 20 has to be the one that has come round to the line of fire.
  EXPECT_NEAR(DeltaAngle(game->disk->parts[20]->node->EulerAngles().y, 180), 0, 0.1f);
}

TEST_F(PaintPop, AQuarterAHalfAndThreeQuartersOfADiskAreCheeredAndItsEndOnce) {
  Open(1);
  StandWallAt(180);
  std::vector<std::pair<int, int>> quarters;  // and the parts painted then
  int ends = 0;
  game->onDiskQuarter.Add([&](int quarter) { quarters.emplace_back(quarter, game->disk->CountColored()); });
  game->onDiskPainted.Add([&] { ++ends; });
  // 230 frames are time for 38 shots, more than the 36 parts that four quarters of nine make. The
  // surplus must neither report a fourth quarter nor end the disk twice. Level 1 has one disk, so
  // the game is over with it.
  Hold(230);
  EXPECT_EQ(quarters, (std::vector<std::pair<int, int>>{{1, 9}, {2, 18}, {3, 27}}));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(game->state, State::S3_GameOver);
}

TEST_F(PaintPop, AShotLosesGrazesOrPassesByWhereTheWallStands) {
  // At 0 and 6 degrees the part stops the shot and the game is lost; at 12 the shot paints and
  // counts as a near miss; at 30 it only paints. A loss ends the game, so each row opens the scene
  // again.
  const struct {
    float degrees;
    int near, painted;
  } cases[] = {{0, 0, 0}, {6, 0, 0}, {-6, 0, 0}, {12, 1, 1}, {-12, 1, 1}, {30, 0, 1}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.degrees);
    Open(1);
    StandWallAt(row.degrees);
    Hold(1);
    EXPECT_EQ(game->state, row.painted ? State::S1_Game : State::S3_GameOver);
    EXPECT_EQ(game->curNearValue, row.near);
    EXPECT_EQ(game->disk->CountColored(), row.painted);
  }
}

TEST_F(PaintPop, TheRainbowAttackRepaintsTheDiskThroughTheWallsAndEndsWithIt) {
  Open(4);
  StandWallAt(12);
  Hold(24);
  game->BtnNearMiss();
  ASSERT_EQ(game->mode, Mode::Basic) << "four grazes are not enough";
  Hold(1);
  const float progress = game->levelTrack->Value();
  const MaterialPtr skin = game->player->slimeSMR->SharedMaterial();
  // A part at 0 degrees would lose an ordinary shot, so reaching the next disk shows that the
  // attack goes through walls. The painted count drops to zero, but the level bar must not drop
  // with it.
  StandWallAt(0);
  game->BtnNearMiss();
  EXPECT_EQ(game->disk->CountColored(), 0);
  EXPECT_EQ(game->levelTrack->Value(), progress);

  ASSERT_TRUE(RunUntil(State::S2_GoToNextDisk));
  for (const auto& part : game->disk->parts) {
    EXPECT_EQ(part->mr->SharedMaterial(), PaintPop_ColorsController::Instance->currentRainbowMaterial);
  }
  ASSERT_TRUE(RunUntil(State::S1_Game));
  EXPECT_EQ(game->mode, Mode::Basic);
  EXPECT_EQ(game->player->slimeSMR->SharedMaterial(), skin);
  EXPECT_FLOAT_EQ(game->levelTrack->Value(), 0.5f);

  game->OnRaycast_Lose();
  game->BtnResetGame();
  RunSeconds(1);
  EXPECT_EQ(Level().emptydisks[0]->walls[1].justMesh->LocalPosition(), Vec3(0)) << "the walls stand again";
}

// The player looks a third of a second ahead.
TEST_F(PaintPop, ACarefulPlayerWinsEasyAndHardLevels) {
  for (const int level : {2, 14, 45, 120, 500}) {
    SCOPED_TRACE(level);
    Open(level);
    for (int frame = 0; frame < 60 * 90 && game->state != State::S3_GameOver; ++frame) {
      game->isPress = !IsWallComing(*game->disk->curEmptyDisk, 0.33f);
      RunFrames();
    }
    EXPECT_TRUE(game->gameOverWindowWin->IsActiveSelf());
  }
}

// A child whose hand follows the eye a quarter of a second late wins the first levels and few later ones: more and
// wider wall parts, more disks, walls that turn back, stop and speed up ask for more as the levels go on.
TEST_F(PaintPop, AHandThatLagsTheEyeWinsTheFirstLevelsAndFailsLaterOnes) {
  constexpr int kLagFrames = 15;
  struct Band {
    std::initializer_list<int> levels;
    int atLeast, atMost;
  };
  const auto wins = [&](std::initializer_list<int> levels) {
    int won = 0;
    for (const int level : levels) {
      for (int attempt = 0; attempt < 4; ++attempt) {
        // Seeding comes before Open so that the level's random draws repeat from run to run. Level
        // 12, attempt 3 gives 123, a seed no other try uses.
        Random::Seed(level * 10 + attempt);
        Open(level);
        // Each frame adds the newest decision and acts on the oldest, so frame 20 plays what was
        // seen at frame 5. Of the 0.33 seconds of warning, the lag uses 0.25 and leaves about
        // 0.08.
        std::deque<bool> seen(kLagFrames, false);
        for (int frame = 0; frame < 60 * 90 && game->state != State::S3_GameOver; ++frame) {
          seen.push_back(!IsWallComing(*game->disk->curEmptyDisk, 0.33f));
          game->isPress = seen.front();
          seen.pop_front();
          RunFrames();
        }
        won += game->gameOverWindowWin->IsActiveSelf();
      }
    }
    return won;
  };
  // Of four tries at each level: two disks from level 4 on, and from level 9 only walls that change their pace or
  // turn fast.
  for (const auto& [levels, atLeast, atMost] :
       {Band{{1, 2, 3}, 9, 12}, Band{{6, 7, 8}, 5, 10}, Band{{12, 13, 14}, 0, 4}, Band{{25, 26, 27}, 0, 3},
        Band{{60, 61, 62}, 0, 1}}) {
    SCOPED_TRACE(*levels.begin());
    const int won = wins(levels);
    std::printf("levels %d-%d: the lagging hand won %d\n", *levels.begin(), *(levels.end() - 1), won);
    EXPECT_GE(won, atLeast);
    EXPECT_LE(won, atMost);
  }
}

TEST_F(PaintPop, AnInterstitialFollowsTheLevelThatWasWonEvenIfThePlayerHasGoneOn) {
  Open(1);
  for (const auto& [level, expected] : {std::pair{8, 0}, {9, 1}, {10, 0}, {11, 0}, {12, 1}, {50, 1}, {51, 0}}) {
    game->currentLevel = level;
    ads->interstitials = 0;
    game->GameOver(true);
    game->BtnNextLevelAfterWin();
    RunSeconds(1);
    EXPECT_EQ(ads->interstitials, 0) << level;
    RunSeconds(0.4f);
    EXPECT_EQ(ads->interstitials, expected) << level;
  }
}

TEST_F(PaintPop, TheTenthLossBringsAnInterstitialAtTheRetry) {
  Open(1);
  for (int loss = 1; loss <= 11; ++loss) {
    game->GameOver(false);
    // The bool compares as 0 or 1, which makes this an exact count: the tenth loss shows nothing
    // by itself, its retry brings the one ad, and the eleventh loss and retry add none.
    EXPECT_EQ(ads->interstitials, loss > 10);
    game->BtnResetGame();
    EXPECT_EQ(ads->interstitials, loss >= 10);
  }
}

}  // namespace
}  // namespace paint_pop
