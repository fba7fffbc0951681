/*
 * Plays the slime hit minigame through its scene: balls are thrown at a turning ring of 24 parts,
 * and the tests check hits, coins, wins, losses, the second chance and ads. Open loads a level;
 * Present then stops the ring with a chosen part over the hand, and ThrowAt or ThrowTwoAt throw at
 * it. Two tests leave the ring turning and work out where it will be when the ball arrives.
 */
#include <cstdio>
#include "economy/economy_test.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/arcade/slime_hit/attempt_ui.hpp"
#include "minigames/arcade/slime_hit/bullet.hpp"
#include "minigames/arcade/slime_hit/colors_controller.hpp"
#include "minigames/arcade/slime_hit/controller.hpp"
#include "minigames/arcade/slime_hit/level_generator.hpp"
#include "minigames/arcade/slime_hit/part.hpp"
#include "minigames/arcade/slime_hit/rotate_controller.hpp"
#include "minigames/arcade/slime_hit/slime_hit_scene.hpp"

namespace slime_hit {
namespace {

constexpr float kPitch = 15;       // degrees from part to part
// 24 parts at 15 degrees make the full turn, and 18 * 15 = 270 degrees points straight down.
constexpr int kBottomPart = 18;    // of a ring that has not turned
constexpr int kFramesToHand = 8;   // until the next ball can be thrown
constexpr int kFramesToLand = 20;  // and to spare

class SlimeHit : public economy::EconomyTest {
 protected:
  // The level is stored before the scene is built, and the coins are noted once the scene has run
  // for a second, so that Earned counts from there.
  void Open(int level) {
    Store::SetInt("SlimeHit_CurrentLevel", level);
    Load([&] { BuildSlimeHitScene(screen->Root()); });
    game = SlimeHit_Controller::Instance;
    RunSeconds(1);
    coinsAtStart = Coins().currency;
  }

  static SlimeHit_LevelGenerator& Ring() { return *SlimeHit_LevelGenerator::Instance; }
  // Parts marked by the level itself count here too, not just those hit by a ball.
  static int CountHit() {
    return std::ranges::count_if(Ring().parts, [](auto part) { return part->state == SlimeHit_Part_State::hited; });
  }

  // Stops the ring with that part, or that share of the way to the next, over the hand.
  static void Present(float part) {
    SlimeHit_RotateController::Instance->Pause();
    // Makes up for the part's own angle: part 3 sits at 45 degrees and needs (18 - 3) * 15 = 225
    // more to reach 270.
    Ring().center->SetLocalEulerAngles({0, 0, (kBottomPart - part) * kPitch});
  }

  void ThrowAt(std::initializer_list<float> parts) {
    for (const float part : parts) {
      Present(part);
      game->BtnClick();
      RunFrames(kFramesToLand);
    }
  }

  // Slow balls, so that both are in the air together.
  void ThrowTwoAt(float part) {
    Present(part);
    for (int i = 0; i < 2; ++i) {
      // Set inside the loop because the second throw uses another ball, which needs the low force
      // too.
      game->curBullet->startForce = 400;
      game->BtnClick();
      RunFrames(kFramesToHand);
    }
  }

  bool IsWon() const { return game->gameOverWindowWin->IsActiveSelf(); }
  bool IsOffered() const { return game->secondChanceWindow->IsActiveSelf(); }
  int Earned() const { return Coins().currency - coinsAtStart; }

  Handle<SlimeHit_Controller> game;
  int coinsAtStart = 0;
};

TEST_F(SlimeHit, EveryLevelHasRoomAndAMarkerForEachBall) {
  Open(1);
  for (int level = 1; level <= 500; ++level) {
    SCOPED_TRACE(level);
    game->currentLevel = level;
    Ring().EndLoseTween();
    EXPECT_EQ(CountHit(), Ring().currentSettings.countHitted);
    EXPECT_LE(CountHit() + game->maxAttempts, std::ssize(Ring().parts));
    EXPECT_EQ(std::ranges::count_if(game->attemptsUI,
                                    [](auto marker) { return marker->state == SlimeHit_AttemptUI_State::Enable; }),
              game->maxAttempts);
    RunFrames();
  }
  // Past 119 the last fifteen presets repeat: 120 gives 105, and 135, fifteen further on, gives
  // 105 again.
  for (const auto& [num, preset] : {std::pair{119, 119}, {120, 105}, {121, 106}, {135, 105}}) {
    EXPECT_EQ(Ring().table.PresetIndex(num), preset);
  }
}

TEST_F(SlimeHit, ALevelWithMoreBallsThanFreePartsIsRefused) {
  const auto read = [](int presets, const char* last) {
    std::string rows;
    for (int i = 1; i < presets; ++i) rows += "[3, 0],";
    // The final argument caps the balls at 8, so 9 are refused though the ring has room. 6 balls
    // and 4 marked parts fill ten parts exactly, while 5 marked are one too many. A table of 105
    // presets stops short of index 105, where the repeat begins.
    return LevelTable::Read(Data::Parse(R"({"countParts": 10, "presets": [)" + rows + last + "]}", "levels"), 8);
  };
  EXPECT_NO_THROW(read(106, "[6, 4]"));
  EXPECT_THROW(read(106, "[6, 5]"), DataError);
  EXPECT_THROW(read(106, "[9, 0]"), DataError);
  EXPECT_THROW(read(105, "[6, 4]"), DataError);
}

TEST_F(SlimeHit, ABallLandsOnThePartThatItsMiddleMeets) {
  Open(1);
  // A ball goes to the nearest part: 3.65 lands on 4 and 2.35 on 2. Three hits at 6 coins make 18.
  ThrowAt({3, 3.65f, 2.35f});
  for (const int part : {2, 3, 4}) EXPECT_EQ(Ring().parts[part]->state, SlimeHit_Part_State::hited) << part;
  EXPECT_EQ(Earned(), 18);
  EXPECT_FLOAT_EQ(SlimeHit_ColorsController::Instance->slimeGrad.keys.back().time, 0.4f);
}

TEST_F(SlimeHit, ALosingLastBallNeitherPaysNorWins) {
  Open(1);
  // Level 1 has five balls. Four land for 24 coins, and the fifth meets part 6, already hit, so it
  // loses although no ball is left.
  ThrowAt({0, 2, 4, 6, 6});
  EXPECT_TRUE(IsOffered());
  EXPECT_FALSE(IsWon());
  EXPECT_EQ(Earned(), 24);

  game->ActivateSecondChance();
  RunFrames(kFramesToHand);
  ThrowAt({8});
  EXPECT_TRUE(IsWon());
}

TEST_F(SlimeHit, TheWinWaitsForEveryBall) {
  Open(1);
  ThrowAt({0, 2, 4});
  // The first of the two lands while the last is still flying, so having no ball left to throw
  // must not yet count as a win. The last then meets the same part and loses.
  ThrowTwoAt(6);
  RunSeconds(1);
  EXPECT_FALSE(IsWon());
  EXPECT_EQ(game->countLoses, 1);
}

TEST_F(SlimeHit, ABallBehindALosingOneCountsForNothing) {
  Open(1);
  ThrowAt({0, 2, 4});
  // Part 4 is already hit, so the first ball loses, and the one behind it must add neither a
  // second loss nor coins.
  ThrowTwoAt(4);
  RunSeconds(6);
  EXPECT_EQ(game->countLoses, 1);
  EXPECT_EQ(Earned(), 18);
}

TEST_F(SlimeHit, ALastBallThatMissesComesBackAndTheWinBuildsOneRing) {
  Open(1);
  ThrowAt({0, 2, 4, 6});
  Ring().parts[8]->coll->SetEnabled(false);
  // Part 20 lies opposite part 8, twelve parts on, so the ball passes through both sides of the
  // ring.
  Ring().parts[20]->coll->SetEnabled(false);
  ThrowAt({8});
  RunSeconds(5.2);
  ASSERT_EQ(game->curAttempt, 0);
  ThrowAt({10});
  ASSERT_TRUE(IsWon());
  game->ResetGameAfterWin();
  // A repeated call must not add a second ring, which would leave 48 parts.
  game->ResetGameAfterWin();
  EXPECT_EQ(Ring().parts.size(), 24u);
}

TEST_F(SlimeHit, TheSecondChanceNeedsHalfTheBallsThrownButNoVideo) {
  Open(15);  // eight balls
  ThrowAt({0, 0});
  EXPECT_FALSE(IsOffered());
  RunSeconds(2);
  EXPECT_EQ(game->curAttempt, 7) << "it starts again by itself";

  // With no video loaded the window still opens, but without its button, and the round's chance is
  // not marked as used.
  ads->isLoaded = false;
  ThrowAt({0, 2, 2});
  EXPECT_TRUE(IsOffered());
  EXPECT_FALSE(game->secondChanceButton->IsActiveSelf());
  EXPECT_FALSE(game->isWasSecondChanceShowAtThisRound);
}

TEST_F(SlimeHit, ABossTakesStripesFromItsRimInwards) {
  Open(15);
  const auto colors = SlimeHit_ColorsController::Instance;
  ThrowAt({0, 2});
  // The list ends at the rim, so two hits colour entries 7 and 6 while the other six stay white.
  std::vector<Color> stripes(6, kWhite);
  stripes.insert(stripes.end(), {colors->colorsForBoss[6], colors->colorsForBoss[7]});
  EXPECT_EQ(colors->bossHittedList, stripes);
}

// The player throws when the middle of a free part will be over the hand as the ball arrives.
TEST_F(SlimeHit, APlayerWhoLeadsTheRingWinsTheHardestLevels) {
  constexpr float kFlightSeconds = 0.14f;
  for (const int level : {8, 60, 104, 119, 120, 133, 500}) {
    SCOPED_TRACE(level);
    Open(level);
    for (int frame = 0; frame < 60 * 120 && !IsWon() && game->countLoses == 0; ++frame) {
      const float turn =
          Ring().center->LocalEulerAngles().z + SlimeHit_RotateController::Instance->curSpeed * kFlightSeconds;
      // The reverse of Present: a turn of 225 degrees gives 18 - 15 = part 3. Rounding can reach
      // 24, which the remainder below brings back to part 0.
      const float due = Repeat(kBottomPart - turn / kPitch, 24);
      const bool isFree = Ring().parts[RoundToInt(due) % 24]->state == SlimeHit_Part_State::basic;
      if (isFree && std::abs(due - std::round(due)) < 0.12f) {
        game->BtnClick();
        RunFrames(kFramesToLand);
      }
      RunFrames();
    }
    EXPECT_TRUE(IsWon());
  }
}

// A child who aims as if the ring keeps its speed, and whose hand follows the eye a quarter of a second later, wins
// the first levels and few later ones: turning back, stopping, speed and marked parts ask for more as levels go on.
TEST_F(SlimeHit, AHandThatLagsTheEyeWinsTheFirstLevelsAndFailsLaterOnes) {
  constexpr float kFlightSeconds = 0.14f;
  constexpr int kReactionFrames = 15;
  struct Band {
    std::initializer_list<int> levels;
    int atLeast, atMost;
  };
  const auto wins = [&](std::initializer_list<int> levels) {
    int won = 0;
    for (const int level : levels) {
      for (int attempt = 0; attempt < 4; ++attempt) {
        // A seed for each level and attempt makes the run repeatable; level 3, attempt 2 gets 32.
        Random::Seed(level * 10 + attempt);
        Open(level);
        // The frame of a throw already decided on, or -1. While one is pending the ring is not
        // looked at again.
        int throwAt = -1;
        for (int frame = 0; frame < 60 * 30 && !IsWon() && game->countLoses == 0; ++frame) {
          if (frame == throwAt) {
            game->BtnClick();
            throwAt = -1;
          } else if (throwAt < 0) {
            // 0.14 s of flight and 0.25 s of reaction look 0.39 s ahead at the present speed, so
            // the aim is off if the ring changes speed meanwhile.
            const float lead = kFlightSeconds + static_cast<float>(kReactionFrames) / 60;
            const float turn =
                Ring().center->LocalEulerAngles().z + SlimeHit_RotateController::Instance->curSpeed * lead;
            const float due = Repeat(kBottomPart - turn / kPitch, 24);
            const bool isFree = Ring().parts[RoundToInt(due) % 24]->state == SlimeHit_Part_State::basic;
            if (isFree && std::abs(due - std::round(due)) < 0.12f) throwAt = frame + kReactionFrames;
          }
          RunFrames();
        }
        won += IsWon();
      }
    }
    return won;
  };
  // A level gets four attempts, so three levels allow 12 wins and five allow 20.
  for (const auto& [levels, atLeast, atMost] :
       {Band{{1, 2, 3}, 11, 12}, Band{{4, 5, 6}, 0, 6}, Band{{7, 8, 9}, 0, 7}, Band{{10, 11, 12, 13, 14}, 0, 4},
        Band{{15}, 0, 1}, Band{{20, 21, 22, 23, 24}, 0, 7}, Band{{50, 51, 52, 53, 54}, 0, 7},
        Band{{121, 124, 127, 130, 133}, 0, 5}}) {
    const int won = wins(levels);
    SCOPED_TRACE(*levels.begin());
    std::printf("levels %d-%d: the lagging hand won %d\n", *levels.begin(), *(levels.end() - 1), won);
    EXPECT_GE(won, atLeast);
    EXPECT_LE(won, atMost);
  }
}

TEST_F(SlimeHit, InterstitialsFollowThirdWinsThenEvenOnesAndTenthLossesFromLevelFive) {
  Open(1);
  // 51 divides by three yet brings no ad, so by then the rule of even levels has taken over.
  for (const auto& [level, expected] : {std::pair{3, 1}, {4, 0}, {14, 0}, {15, 1}, {50, 1}, {51, 0}}) {
    game->currentLevel = level;
    ads->interstitials = 0;
    game->GameOver(true);
    game->ResetGameAfterWin();
    EXPECT_EQ(ads->interstitials, expected) << level;
  }
  for (const auto& [level, expected] : {std::pair{4, 0}, {5, 1}}) {
    game->currentLevel = level;
    game->SetCountAttempts(8);  // with every ball in hand there is no second chance
    ads->interstitials = 0;
    for (int loss = 0; loss < 10; ++loss) game->GameOver(false);
    EXPECT_EQ(ads->interstitials, expected) << level;
  }
}

}  // namespace
}  // namespace slime_hit
