#include <gtest/gtest.h>

#include "minigames/runners/color_road/color_road_scene.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_effects.hpp"
#include "support/engine_test.hpp"

namespace color_road {
namespace {

using ColorRoadSceneTest = engine::EngineTest;

TEST_F(ColorRoadSceneTest, ADecorationTurnsOnlyWhileTheBallRolls) {
  LoadScene(kSceneName, BuildColorRoadScene);
  const auto game = SR_Controller::Instance;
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

}  // namespace
}  // namespace color_road
