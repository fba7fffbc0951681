#include <gtest/gtest.h>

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
#include "minigames/runners/slime_road/slime_road_scene.hpp"
#include "support/engine_test.hpp"

namespace slime_road {
namespace {

class SlimeRoadSceneTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    LoadScene(kSceneName, BuildSlimeRoadScene);
    game = SlimeRoad_Controller::Instance;
    ASSERT_TRUE(game);
  }

  Handle<SlimeRoad_Controller> game;
};

TEST_F(SlimeRoadSceneTest, ATumblerIsHeldStillBeforeTheTapAndPushedAboutAfterIt) {
  const Handle<Node> crystal = game->node->Root()->AddChild("crystal", {0, 5, 0});
  const auto body = crystal->Add<Rigidbody>([](Rigidbody& made) {
    made.useGravity = false;
    made.freezePosition = glm::bvec3(true);
  });
  crystal->Add<SlimeRoad_RandomRotation>();
  body->angularVelocity = {0, 90, 0};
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
  game->SetCurrentScore(game->scoreToEndLevel / 2 + 1);
  RunSeconds(1);
  const float fill = game->levelTrack->progressBar->fillAmount;
  EXPECT_GT(fill, 0.4f);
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
  RunSeconds(0.1);
  ASSERT_LT(squash->LocalScale().y, round.y);
  game->FastGameOver();
  RunSeconds(0.5);
  EXPECT_EQ(squash->LocalScale(), round);
  EXPECT_FALSE(ball.tweenScaleSuperJump->IsEnabled());
}

}  // namespace
}  // namespace slime_road
