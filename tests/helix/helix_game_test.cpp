/*
 * Plays the tower game on the economy fixture's screen, without waiting for the ball to fall
 * through whole towers. Pass carries the ball by the rings, Trap readies a deadly landing, and
 * LoseAfter joins the two into a lost attempt; the physics then runs on and the tests read the
 * outcome. The helpers work on blocks.front(), the next ring to be passed, and on the handles that
 * Open fills, so Open must come first.
 */
#include "minigames/arcade/helix/helix_game.hpp"

#include "economy/economy_test.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "minigames/arcade/helix/block_generator.hpp"
#include "minigames/arcade/helix/helix_ball.hpp"
#include "minigames/arcade/helix/helix_block.hpp"
#include "minigames/arcade/helix/helix_bonus.hpp"
#include "minigames/arcade/helix/helix_part.hpp"
#include "minigames/arcade/helix/helix_scene.hpp"
#include "minigames/arcade/helix/sfg_helix.hpp"

namespace helix {
namespace {

class HelixGameTest : public economy::EconomyTest {
 protected:
  void Open(int level) {
    Store::SetInt("HelixGame_CurrentLevel", level);
    Load([&] { BuildHelixScene(screen->Root()); });
    game = HelixGame::Instance;
    ball = game->ball;
  }

  // Throws rings as if the ball had gone by them, and leaves it just over the next.
  void Pass(int rings) {
    for (int i = 0; i < rings; ++i) {
      const Vec3 place = ball->node->Position();
      // The front ring is looked up anew in each round, because the frame run below throws it and
      // brings the next one forward.
      ball->node->SetPosition({place.x, game->blocks.front()->node->Position().y - 0.5f, place.z});
      ball->rb->velocity = {};
      // Without this the jumps could add up to the long flight that makes the ball hot, and it
      // would smash the floor that a test wants it to land on.
      ball->oldY = ball->flyDistance = 0;
      RunFrames();
    }
  }

  // Makes the next ring deadly, and turns floor under the ball.
  Handle<HelixBlock> Trap() {
    const Handle<HelixBlock> ring = game->blocks.front();
    for (const auto& part : ring->partsInBlock) part->isDeath = true;
    // Thirty-six turns of 10 degrees are one full circle, so the search ends even if the ray never
    // meets floor.
    for (int turn = 0; turn < 36 && !Physics::Raycast({ball->node->Position(), -kUp}, 1.2f); ++turn) {
      ring->node->Rotate({0, 10, 0});
    }
    return ring;
  }

  void LoseAfter(int rings) {
    game->numberFromTheEnd_BlockWithImmortalBonus = 0;
    Pass(rings);
    Trap();
    RunSeconds(1);
    ASSERT_TRUE(game->gameOverWindowLose->IsActiveSelf());
  }

  Handle<HelixGame> game;
  Handle<HelixBall> ball;
};

TEST_F(HelixGameTest, AnUntouchedBallBouncesOnTheFirstRingOfAnyTower) {
  Open(1);
  for (int tower = 0; tower < 12; ++tower) {
    game->ResetGame();
    RunSeconds(1.5);
    // The ray starts 0.14 to the left of the ball's centre, so a ball resting only on the rim of
    // the gap fails.
    EXPECT_TRUE(Physics::Raycast({ball->node->Position() - kRight * 0.14f, -kUp}, 1.2f)) << "it overhangs the gap";
    EXPECT_LT(ball->fromHitTimer, 1);
  }
}

TEST_F(HelixGameTest, FloorThatIsTurnedIntoTheBallDoesNotHoldIt) {
  Open(1);
  for (const float height : {0.1f, 0.12f, 0.15f, 0.2f}) {
    game->ResetGame();
    RunSeconds(0.1);
    const Vec3 place = ball->node->Position();
    ball->node->SetPosition({place.x, height, place.z});
    ball->rb->velocity = {};
    RunSeconds(0.3);
    EXPECT_GT(ball->node->Position().y, 0.7f) << height;
  }
}

TEST_F(HelixGameTest, ADragToTheRightTurnsTheNearSideRightAndTwoFingersTurnNothing) {
  Open(1);
  const auto slide = [&](float x) {
    RunFrames();
    Input::Feed::FingerMove(0, {x, 300});
    RunFrames();
    // The direction in which the tower's near side now points; a turn to the right gives it a
    // positive x.
    return game->rotateObject->LocalRotation() * -kForward;
  };
  Input::Feed::FingerDown(0, {300, 300});
  const Vec3 near = slide(320);
  EXPECT_GT(near.x, 0.1f);
  Input::Feed::FingerDown(1, {100, 300});
  EXPECT_EQ(slide(400), near);
}

TEST_F(HelixGameTest, TheSecondChanceNeedsLevelThreeAndSixRings) {
  const struct {
    int level, rings;
    bool isOffered;
    const char* percent;
  } cases[] = {{1, 5, false, "35% "}, {2, 6, false, "40% "}, {3, 5, false, "33% "}, {3, 6, true, "40% "}};
  // Five of 15 rings are 33 percent and six are 40, though the first level shows 35 for five. The
  // middle rows each miss one of the two conditions, and the last meets both, which leaves its
  // offer open for the call after the loop.
  for (const auto& [level, rings, isOffered, percent] : cases) {
    Open(level);
    LoseAfter(rings);
    EXPECT_EQ(game->secondChanceWindow->IsActiveSelf(), isOffered) << level << ", " << rings;
    EXPECT_TRUE(game->percentLabel->GetText().starts_with(percent)) << game->percentLabel->GetText();
  }
  game->ActivateSecondChance();
  RunSeconds(3);
  EXPECT_TRUE(game->IsStarted());
  EXPECT_LT(ball->fromHitTimer, 1);
}

TEST_F(HelixGameTest, AHotBallSmashesDeadlyFloorAndCools) {
  Open(1);
  Pass(1);
  const Handle<HelixBlock> ring = Trap();
  // Sets the ball just at the distance where it turns hot, sparing the test a long fall.
  ball->flyDistance = ball->flyDistanceStartRed;
  RunSeconds(0.6);
  EXPECT_TRUE(ring->isThrow);
  EXPECT_TRUE(game->IsStarted());
  EXPECT_FALSE(ball->isImmortal);
}

TEST_F(HelixGameTest, ThrowsInOneFrameBuildNothingBelowTheFinish) {
  Open(1);
  game->numberFromTheEnd_BlockWithImmortalBonus = 0;
  Pass(9);
  // Fourteen of the 15 rings exist, so three throws at once would call for three more while only
  // the finish is left to build.
  ASSERT_EQ(game->howManyBlockWasCreated, 14);
  for (int i = 0; i < 3; ++i) game->blocks[i]->ThrowBlock(true);
  RunFrames();
  EXPECT_EQ(game->howManyBlockWasCreated, 15);
  EXPECT_TRUE(game->blocks.back()->isLast);
}

TEST_F(HelixGameTest, TheFirePickupSmashesFourRingsButNeverTheFinish) {
  // From 2 the pickup smashes four rings and ends at 6. From 12 it stops at 14, because the
  // fifteenth ring is the finish.
  for (const auto& [before, after] : {std::pair{2, 6}, {12, 14}}) {
    Open(1);
    game->numberFromTheEnd_BlockWithImmortalBonus = 0;
    Pass(before);
    // With no gravity the ball cannot pass rings by falling, so the count is the pickup's work
    // alone.
    ball->rb->useGravity = false;
    ball->rb->velocity = {};
    Instantiate(game->bonusImmortalProtoform, ball->node->Position(), Quat());
    RunSeconds(0.7);
    EXPECT_EQ(game->BlocksWasPassed(), after);
    EXPECT_EQ(ball->curColor, Color(1, 0, 0, 1));
  }
}

TEST_F(HelixGameTest, ACrystalPaysOnceAndADeadlyRingHasNoPlaceForIt) {
  Open(1);
  const int crystals = Store::GetInt("CustomCurrencyValue");
  Instantiate(game->crystalProtoform, ball->node->Position(), Quat());
  RunSeconds(1);
  EXPECT_EQ(Store::GetInt("CustomCurrencyValue"), crystals + 2);

  const Handle<HelixBlock> ring = Trap();
  EXPECT_FALSE(ring->RandomSafePart());
  // With a single safe part the random choice has just one possible result.
  ring->partsInBlock.back()->isDeath = false;
  EXPECT_EQ(ring->RandomSafePart(), ring->partsInBlock.back());
}

TEST_F(HelixGameTest, TheShopResumesOnlyAnUnfinishedAttempt) {
  Store::SetInt("Helix_Shop_Balls_CurrentItemNum", 77);
  Open(1);
  EXPECT_EQ(ball->currentModel, ball->models.at(0));
  economy::SFG& shop = *economy::SFG::Instance;
  shop.BtnOpenShop();
  EXPECT_FALSE(game->IsStarted());
  shop.CloseShop();
  EXPECT_TRUE(game->IsStarted());
  EXPECT_EQ(Time::Scale(), 1);

  // A lost attempt must stay lost: leaving the shop by choosing an item neither starts the game
  // nor frees the ball.
  LoseAfter(1);
  shop.BtnOpenShop();
  shop.SelectDefaultItem();
  EXPECT_FALSE(shop.IsOpen());
  EXPECT_FALSE(game->IsStarted());
  EXPECT_TRUE(ball->rb->isKinematic);
}

TEST_F(HelixGameTest, AnEmptyShopGridIsFilledOnce) {
  Open(1);
  RunSeconds(1);
  const Handle<Node> grid = game->shopBallsGrid->node;
  const int cells = grid->ChildCount();
  ASSERT_GE(cells, 6);
  while (grid->ChildCount() > 0) grid->Child(0)->DestroyImmediate();
  // The first call fills the emptied grid again, and the second must find it filled and add
  // nothing.
  for (int press = 0; press < 2; ++press) game->TryInitShopBalls();
  EXPECT_EQ(grid->ChildCount(), cells);
}

}  // namespace
}  // namespace helix
