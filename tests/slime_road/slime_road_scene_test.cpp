/*
 * Runs the slime road scene and checks its controller, ball, road generator and progress display
 * together. Tests choose a level with currentLevel and ResetGame, start the run with GameTap, and
 * reach the flight by calling ChangeState instead of playing up to it. Resets and flight states
 * build their roads into the generator's parts list, which the tests then inspect.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "engine/core/time.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "minigames/common/level_track.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_effects.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"
#include "minigames/runners/slime_road/slime_road_scene.hpp"
#include "support/engine_test.hpp"
#include "support/slowest.hpp"

namespace slime_road {
namespace {

using support::kIsTimed;
using support::SlowestMs;
constexpr double kLevelBuildBudgetMs = 50;

class SlimeRoadSceneTest : public engine::EngineTest {
 protected:
  // A failed ASSERT here keeps the test body from running with an empty game handle.
  void SetUp() override {
    LoadScene(kSceneName, BuildSlimeRoadScene);
    game = SlimeRoad_Controller::Instance;
    ASSERT_TRUE(game);
  }

  // The first piece with a ring, its ring moved still to `across` of the ball's point, between passing through and
  // missing wide.
  Handle<SlimeRoad_Part> RingedPart(float across) const {
    for (const auto& part : game->roadGenerator->parts) {
      if (!part->ring) continue;
      // A moving ring would drift off the offset set below before the ball is judged.
      part->isMoveRing = false;
      const Vec3 at = part->ring->node->Position();
      part->ring->node->SetPosition({game->ball->targetPosition->Position().x + across, at.y, at.z});
      return part;
    }
    // An empty handle means that no piece has a ring, which the callers assert against.
    return {};
  }

  Handle<SlimeRoad_Controller> game;
};

TEST_F(SlimeRoadSceneTest, ATumblerIsHeldStillBeforeTheTapAndPushedAboutAfterIt) {
  const Handle<Node> crystal = game->node->Root()->AddChild("crystal", {0, 5, 0});
  const auto body = crystal->Add<Rigidbody>([](Rigidbody& made) {
    made.useGravity = false;
    // With the position frozen on all axes and no gravity, turning is the one motion left, so the
    // height must stay 5.
    made.freezePosition = glm::bvec3(true);
  });
  crystal->Add<SlimeRoad_RandomRotation>();
  body->angularVelocity = {0, 90, 0};
  // The spin given above has to be taken back to zero while the game waits for the tap.
  RunFrames(3);
  EXPECT_EQ(body->angularVelocity, Vec3(0));

  game->GameTap();
  RunFrames(20);
  EXPECT_GT(Length(body->angularVelocity), 1.f);
  EXPECT_NEAR(crystal->Position().y, 5, 1e-4f);  // it turns where it is
}

TEST_F(SlimeRoadSceneTest, TheSliderFollowsTheBarInTheThemesBallColour) {
  ASSERT_TRUE(game->progressSlider && game->levelTrack);
  EXPECT_EQ(game->progressSlider->Value(), 0);
  // Just over half: with 5 rings to collect this is 5 / 2 + 1 = 3, well past the 0.4 below.
  game->SetCurrentScore(game->scoreToEndLevel / 2 + 1);
  RunSeconds(1);
  const float fill = game->levelTrack->progressBar->fillAmount;
  EXPECT_GT(fill, 0.4f);
  // Compared with the bar's own fill, not with the score, since the two must move together.
  EXPECT_FLOAT_EQ(game->progressSlider->Value(), fill);
  EXPECT_EQ(game->levelTrack->progressBar->color, game->colorSettings->currentColorSettings.road.at(1));
  const auto core = game->progressSlider->thumb->Find("core")->Get<UISprite>();
  EXPECT_EQ(core->color, game->colorSettings->currentColorSettings.ballColor);
}

TEST_F(SlimeRoadSceneTest, GivingUpTheRunStartsTheLevelAgainAsARetry) {
  const int level = game->currentLevel;
  game->GameTap();
  RunFrames(5);
  ASSERT_TRUE(game->IsRunning());
  // Giving up counts as a loss, but keeps the level and goes back to waiting for a tap.
  game->FastGameOver();
  EXPECT_EQ(game->state, SlimeRoad_Controller_State::S0_None);
  EXPECT_FALSE(game->IsRunning());
  EXPECT_EQ(game->currentLevel, level);
  EXPECT_EQ(game->countLoses, 1);
  EXPECT_TRUE(game->tapToGoWindow->IsActiveSelf());
}

TEST_F(SlimeRoadSceneTest, GivingUpDuringTheSuperJumpsSquashStandsTheBallRoundAgain) {
  SlimeRoad_Ball& ball = *game->ball;
  const Handle<Node> squash = ball.tweenScaleSuperJump->node;
  const Vec3 round = squash->LocalScale();
  game->GameTap();
  RunFrames(2);
  ball.tweenScaleSuperJump->Restart();
  // A tenth of a second in, the ball is flattened, so giving up has to restore the scale as well
  // as switch the tween off.
  RunSeconds(0.1);
  ASSERT_LT(squash->LocalScale().y, round.y);
  game->FastGameOver();
  // Half a second more would show up a tween that was still running.
  RunSeconds(0.5);
  EXPECT_EQ(squash->LocalScale(), round);
  EXPECT_FALSE(ball.tweenScaleSuperJump->IsEnabled());
}

TEST_F(SlimeRoadSceneTest, ClippingARimLosesOnTheRoadAndOnlyEndsTheFlightInTheAir) {
  // Halfway between the two limits, so that neither of them decides the case.
  const float rim =
      (game->roadGenerator->partProtoform->distanceTake + game->roadGenerator->partProtoform->maxDistanceLose) / 2;
  game->currentLevel = 10;
  game->ResetGame();
  game->GameTap();
  // Gives the run a streak to lose, so that the zero below shows it was cleared.
  game->currentStreak = 4;
  const Handle<SlimeRoad_Part> onTheRoad = RingedPart(rim);
  ASSERT_TRUE(onTheRoad);
  game->ball->NextPart(onTheRoad);
  EXPECT_TRUE(game->IsOver());
  EXPECT_EQ(game->currentStreak, 0);

  game->ResetGame();
  game->GameTap();
  RunFrames(2);
  // Entering S2 builds the flying road and goes straight on to S3 within the same call.
  game->ChangeState(SlimeRoad_Controller_State::S2_StartFly);
  ASSERT_EQ(game->state, SlimeRoad_Controller_State::S3_Fly);
  ASSERT_EQ(game->roadGenerator->parts.size(), SlimeRoad_RoadGenerator::kFlyParts);
  const Handle<SlimeRoad_Part> inTheAir = RingedPart(rim);
  ASSERT_TRUE(inTheAir);
  // The same hit in the air turns the piece into the end of the flight instead of losing.
  game->ball->NextPart(inTheAir);
  EXPECT_FALSE(game->IsOver());
  EXPECT_EQ(inTheAir->type, SlimeRoad_Part_Type::EndFly);
  // The flight ends on that piece: the next frame drops the ball onto a new road below.
  const float height = game->ball->node->Position().y;
  RunFrames(2);
  EXPECT_EQ(game->state, SlimeRoad_Controller_State::S1_Jumping);
  ASSERT_FALSE(game->roadGenerator->parts.empty());
  EXPECT_EQ(game->ball->curPart->type, SlimeRoad_Part_Type::StartJump);
  EXPECT_LT(game->ball->curPart->node->Position().y, height - 1);
}

TEST_F(SlimeRoadSceneTest, AFlyingRoadCarriesRingsFromItsFifthPieceAndTwoCrystals) {
  game->GameTap();
  // The first crystal's place varies from road to road, hence the twenty rounds: it falls on index
  // 6 to 8, and the second on the last piece, 10.
  for (int attempt = 0; attempt < 20; ++attempt) {
    game->ResetGame();
    game->GameTap();
    game->ChangeState(SlimeRoad_Controller_State::S2_StartFly);
    const auto& parts = game->roadGenerator->parts;
    ASSERT_EQ(parts.size(), 11u);
    std::vector<int> crystals;
    for (int i = 0; i < 11; ++i) {
      const auto& ring = parts[static_cast<size_t>(i)]->ring;
      EXPECT_EQ(static_cast<bool>(ring), i >= 4) << i;
      if (ring && ring->type == SlimeRoad_Ring_Type::Crystal) crystals.push_back(i);
    }
    ASSERT_EQ(crystals.size(), 2u);
    EXPECT_GE(crystals[0], 6);
    EXPECT_LE(crystals[0], 8);
    EXPECT_EQ(crystals[1], 10);
    EXPECT_EQ(parts.back()->type, SlimeRoad_Part_Type::EndFly);
  }
}

TEST_F(SlimeRoadSceneTest, TheFirstThreeLevelsAreOneRoadToTheTargetWithRingsPoppingInInTurn) {
  for (const int level : {1, 3, 4}) {
    game->currentLevel = level;
    game->ResetGame();
    const auto& parts = game->roadGenerator->parts;
    EXPECT_EQ(parts.back()->type == SlimeRoad_Part_Type::JumpToTarget, level < 4) << level;
    float reveal = 0;
    for (const auto& part : parts) {
      if (!part->ring) continue;
      // Delays grow by ring, not by piece: 0, then one delta, then two. A piece without a ring
      // adds nothing.
      EXPECT_FLOAT_EQ(part->ring->reveal->delay, reveal) << level;
      reveal += game->roadGenerator->ringRevealDelta;
    }
  }
}

TEST_F(SlimeRoadSceneTest, EveryLevelUpToFiveHundredAndItsRoadAfterAFlightAreBuiltWithinTheirTime) {
  const double slowest = SlowestMs(500, [&](int level) {
    game->currentLevel = level;
    game->ResetGame();
    const auto& parts = game->roadGenerator->parts;
    ASSERT_EQ(parts.size() + 3, 50u) << level;  // the ball is past the first three
    EXPECT_EQ(parts.back()->type == SlimeRoad_Part_Type::JumpToTarget, level < 4) << level;
    game->GameTap();
    game->ChangeState(SlimeRoad_Controller_State::S4_EndFly);
    // The reference now shows the road built after the flight, with its 50 pieces still whole.
    ASSERT_EQ(parts.size(), 50u) << level;
    EXPECT_EQ(parts.front()->type, SlimeRoad_Part_Type::StartJump) << level;
  });
  std::cout << "the slowest level took " << slowest << " ms to build, with a road after a flight\n";
  // The time is printed either way, but held to the budget only where kIsTimed is set.
  if (kIsTimed) {
    EXPECT_LE(slowest, kLevelBuildBudgetMs);
  }
}

}  // namespace
}  // namespace slime_road
