/*
 * Plays the colour road scene headless and checks its controller, ball, road generator and colour
 * settings against each other. The fixture loads a fresh scene for each test and keeps the
 * controller in `game`, through which the tests reach the rest. Tests drive a round with GameTap,
 * RingTake and GameOver, then read the state, the coins, the windows and the ball's material.
 * Stored values are set in Store before the call that reads them back. The last test rebuilds the
 * road for hundreds of levels and measures the slowest.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/store/store.hpp"
#include "minigames/runners/color_road/color_road_scene.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_effects.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "support/engine_test.hpp"
#include "support/slowest.hpp"

namespace color_road {
namespace {

using runners::SR_RoadGenerator_Colors;

using support::kIsTimed;
using support::SlowestMs;
// Compared with the slowest single level, not with the average or the sum, and only in runs where
// kIsTimed holds.
constexpr double kLevelBuildBudgetMs = 50;

class ColorRoadSceneTest : public engine::EngineTest {
 protected:
  // The assertion on `game` comes before RunSeconds, so a scene without a controller ends here and
  // the test body never dereferences an empty handle.
  void SetUp() override {
    LoadScene(kSceneName, BuildColorRoadScene);
    game = SR_Controller::Instance;
    ASSERT_TRUE(game);
    RunSeconds(1.5);  // the whole first road is built by then
  }

  // The first ring of the road that is of `type`.
  Handle<SR_Ring> FirstRing(runners::SR_Ring_Type type) const {
    // Parts are searched in road order and empty ring slots are skipped. When no ring matches, the
    // result is an empty handle, so callers assert on it before using it.
    for (const auto& part : game->roadGenerator->parts) {
      for (const auto& ring : part->rings) {
        if (ring && ring->ringType == type) return ring;
      }
    }
    return {};
  }

  const MaterialPtr& Paint(SR_RoadGenerator_Colors color) const { return game->roadGenerator->GetMaterialColor(color); }

  Handle<SR_Controller> game;
};

// The axis holds degrees per second: 90 for half a second gives about 45, with 3 degrees allowed
// for frame steps. Before the tap and after the game is over the angle has to stay put.
TEST_F(ColorRoadSceneTest, ADecorationTurnsOnlyWhileTheBallRolls) {
  const Handle<Node> coin = game->node->Root()->AddChild("coin");
  coin->Add<SR_RandomRotation>()->customAxis = {0, 90, 0};
  RunSeconds(0.5);
  EXPECT_NEAR(coin->LocalEulerAngles().y, 0, 1e-3f);

  game->GameTap();
  RunSeconds(0.5);
  const float turned = coin->LocalEulerAngles().y;
  EXPECT_NEAR(turned, 45, 3);

  game->GameOver(false);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(coin->LocalEulerAngles().y, turned);
}

// With generation off, the level comes from `configs`, which holds one entry here. Index 5 lies
// past its end and -1 before its start, and both have to end at the front entry.
TEST_F(ColorRoadSceneTest, AStoredConfigThatTheSceneDoesNotHavePlaysTheFirst) {
  runners::SlimeConfig designed;
  designed.roads.push_back(game->roadGenerator->GenerateConfig(1).roads.front());
  game->configs = {designed};
  game->isGenerateConfig = false;
  for (const int stored : {5, -1}) {
    Store::SetInt(SR_Controller::kConfigKey, stored);
    game->PreInit();
    game->Init();
    EXPECT_EQ(game->roadGenerator->levelConfig, &game->configs.front()) << stored;
  }
}

TEST_F(ColorRoadSceneTest, AStoredBallOrRoadOutOfRangeWearsTheFirst) {
  SR_Ball& ball = *game->ball;
  for (const int stored : {-1, 99}) {
    // Model 1 is put on first, so that falling back to model 0 has to switch one model off and the
    // other on. Starting from model 0, a call that did nothing would pass too.
    ball.ChangeModel(1);
    ball.ChangeModel(stored);
    ASSERT_TRUE(ball.models.at(0));
    EXPECT_TRUE(ball.models[0]->IsActiveSelf()) << stored;
    EXPECT_FALSE(ball.models[1]->IsActiveSelf()) << stored;
    EXPECT_EQ(ball.mr, ball.models[0]->Get<MeshRenderer>()) << stored;

    Store::SetInt(SR_ColorSettings::kRoadKey, stored);
    game->colorSettings->SetSettings(0);
    // The default of -7 tells a missing key from a stored 0: the out-of-range value has to be
    // overwritten in the store, not just ignored.
    EXPECT_EQ(Store::GetInt(SR_ColorSettings::kRoadKey, -7), 0) << stored;
  }
}

// The paint is checked by comparing the ball's shared material with the generator's own material
// for that colour, so a copy that merely looks alike would fail.
TEST_F(ColorRoadSceneTest, ALookChosenInTheShopAndThePlayersSlimeWearTheBallsColour) {
  game->ChangeColorBall(SR_RoadGenerator_Colors::Color_03);
  SR_Ball& ball = *game->ball;
  ball.ChangeModel(1);
  EXPECT_EQ(ball.mr->SharedMaterial(), Paint(SR_RoadGenerator_Colors::Color_03));

  // The slots' look is the player's slime, and a selector colours it like any other ball.
  ball.ChangeModel(6);
  // The slime's renderer is looked at only after two frames, and `mr` has to point at the node
  // named \"slime\" by then.
  RunFrames(2);
  ASSERT_TRUE(ball.mr);
  EXPECT_EQ(ball.mr->node->name, "slime");
  EXPECT_EQ(ball.mr->SharedMaterial(), Paint(SR_RoadGenerator_Colors::Color_03));
  const Handle<SR_Ring> selector = FirstRing(runners::SR_Ring_Type::Selector);
  ASSERT_TRUE(selector);
  game->GameTap();
  game->RingTake(selector, false);
  RunFrames(2);
  EXPECT_EQ(ball.color, selector->color);
  EXPECT_EQ(ball.mr->SharedMaterial(), Paint(selector->color));
}

// The first GameOver(true) raises the level by one and settles the coins, so `coins` is read after
// it. Everything that follows must leave both alone, and the late GameOver(false) must not swap
// the win window for the lose window.
TEST_F(ColorRoadSceneTest, TheFirstResultHoldsUntilARetry) {
  const Handle<SR_Ring> ring = FirstRing(runners::SR_Ring_Type::Ball);
  ASSERT_TRUE(ring);
  game->GameTap();
  const int level = game->currentLevel;
  game->GameOver(true);
  const int coins = game->coinsWon;
  // A second win, or a ring met in the flight after it, pays nothing more and counts no further level.
  game->GameOver(true);
  // Giving the ball the ring's own colour makes this a matching ring, one that could pay if the
  // round were still running.
  game->ChangeColorBall(ring->color);
  game->RingTake(ring, true);
  game->GameOver(false);
  EXPECT_EQ(game->currentLevel, level + 1);
  EXPECT_EQ(game->coinsWon, coins);
  EXPECT_TRUE(game->gameOverWindowWin->IsActiveSelf());
  EXPECT_FALSE(game->gameOverWindowLose->IsActiveSelf());

  game->ResetGameAfterWin();
  EXPECT_FALSE(game->IsOver());
  EXPECT_EQ(game->state, SR_Controller_State::S0_None);
}

TEST_F(ColorRoadSceneTest, AWrongColourLosesOnceAndLeavesAStreakOfOne) {
  const Handle<SR_Ring> ring = FirstRing(runners::SR_Ring_Type::Ball);
  ASSERT_TRUE(ring);
  // The next colour, wrapping from the last back to 0, differs from the ring's whenever there is
  // more than one colour.
  const auto other = static_cast<SR_RoadGenerator_Colors>((static_cast<int>(ring->color) + 1) % runners::kColorCount);
  game->currentStreak = 7;
  game->GameTap();
  game->ChangeColorBall(other);
  // The ring is taken twice in a row. The streak of 7 has to end at 1 after both calls, so the
  // second must not count as another loss.
  game->RingTake(ring, true);
  game->RingTake(ring, true);
  EXPECT_TRUE(game->IsOver());
  EXPECT_EQ(game->state, SR_Controller_State::S6_End);
  EXPECT_EQ(game->currentStreak, 1);
  EXPECT_EQ(game->coinsWon, 0);
  EXPECT_TRUE(game->gameOverWindowLose->IsActiveSelf());
  // The streak outlives the attempt.
  game->BtnReset();
  EXPECT_EQ(game->currentStreak, 1);
}

// Levels below 6 have one road. From 6 on the count is level / 15 + 2 in whole numbers: level 6
// gives 2 roads and a target of 80 points, level 30 gives 4 roads and 160.
TEST_F(ColorRoadSceneTest, EveryLevelUpToFiveHundredIsBuiltWithinItsTime) {
  const double slowest = SlowestMs(500, [&](int level) {
    game->currentLevel = level;
    game->ResetGame();
    const auto& generator = *game->roadGenerator;
    // An ASSERT inside the lambda returns from the lambda only, so it skips the remaining checks
    // of that level. The level is streamed into each message to show which one failed.
    ASSERT_EQ(generator.RoadCount(), level < 6 ? 1 : level / 15 + 2) << level;
    ASSERT_EQ(game->scoreToEndLevel, 40 * generator.RoadCount()) << level;
    ASSERT_EQ(generator.parts.size(), 7u) << level;  // ten built at once, and the ball past the first three
    EXPECT_EQ(game->isLastBasicRoad, level < 6) << level;
    EXPECT_EQ(game->ball->curPart, generator.parts.front()) << level;
  });
  // The time is printed in every run, even where the budget is not enforced.
  std::cout << "the slowest level took " << slowest << " ms to build\n";
  if (kIsTimed) {
    EXPECT_LE(slowest, kLevelBuildBudgetMs);
  }
}

}  // namespace
}  // namespace color_road
