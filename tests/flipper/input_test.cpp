// Fingers on the game scene as a player puts them down: the band, the two halves and the windows, in the phases of
// play where each may or may not answer.
#include <cmath>
#include <optional>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "flipper/scene_test.hpp"
#include "minigames/flipper/board.hpp"
#include "minigames/flipper/gui.hpp"
#include "minigames/flipper/input.hpp"
#include "minigames/flipper/level.hpp"

namespace flipper {
namespace {

class FlipperInput : public FlipperSceneTest {
 protected:
  void Open(const std::string& style, const std::string& level) {
    OpenBoard(style, level);
    band = game->inputControl->joystick;
    flippers = game->level->flipperZone;
    ball = Vec2(band->camera->WorldToScreenPoint(Core::M().pointStartBall));
    band->eventJoystick.Add([this](Vec2 direction, float koef) { launches.emplace_back(direction, koef); });
  }
  Vec2 Knob() const { return Vec2(band->stick->node->LocalPosition()); }

  Handle<Joystick> band;
  Handle<FlipperZone> flippers;
  Vec2 ball;
  std::vector<std::pair<Vec2, float>> launches;
};

constexpr Vec2 kLeftHalf{180, 300}, kRightHalf{540, 300};

// The knob stays under the finger, and the band spans the ball and the knob, as the finger wanders.
TEST_F(FlipperInput, TheBandFollowsTheFingerAndLaunchesWhereItLifts) {
  Open("wood", "1");
  Input::Feed::FingerDown(0, ball);
  RunFrames(2);
  for (const Vec2& pull : {Vec2(30, -40), Vec2(-60, 20), Vec2(0, -90), Vec2(5, 5)}) {
    Input::Feed::FingerMove(0, ball + pull);
    RunFrames(2);
    EXPECT_NEAR(Distance(Knob(), pull), 0, 1e-3f) << pull.x << ", " << pull.y;
    EXPECT_NEAR(Distance(Vec2(band->stretch->node->LocalPosition()), pull * 0.5f), 0, 1e-3f) << "half way";
    EXPECT_NEAR(band->stretch->size.y, 30 + Length(pull), 1e-3f);
    EXPECT_NEAR(Distance(Vec2(band->stretch->node->Up()), -Normalized(pull)), 0, 1e-4f) << "pointing back";
  }
  Input::Feed::FingerMove(0, ball + Vec2(0, -70));
  RunFrames(2);
  Input::Feed::FingerUp(0);
  RunFrames(2);
  ASSERT_EQ(launches.size(), 1u) << "only the lift launches";
  EXPECT_NEAR(Distance(launches[0].first, Vec2(0, -1)), 0, 1e-4f);
  EXPECT_NEAR(launches[0].second, 0.5f, 1e-4f);
}

// A pull taken off the edge of the screen and lifted there is a full pull, held on the band's circle.
TEST_F(FlipperInput, AFingerLiftedOutsideTheScreenLaunchesAtFullStrength) {
  Open("wood", "1");
  Input::Feed::FingerDown(0, ball);
  RunFrames(2);
  Input::Feed::FingerMove(0, {ball.x + 100, -300});
  RunFrames(2);
  EXPECT_NEAR(Length(Knob()), band->dragRadius, 1e-3f);
  Input::Feed::FingerUp(0);
  RunFrames(2);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_NEAR(launches[0].second, 1, 1e-5f);
  EXPECT_NEAR(Distance(launches[0].first, Normalized(Vec2(100, -300 - ball.y))), 0, 1e-4f);
  EXPECT_EQ(game->inputControl->State(), TypeStateInput::PlayGame);
}

// The band belongs to the finger that pulled it: a second one neither moves it nor launches when it lifts, and the
// first still launches by its own pull.
TEST_F(FlipperInput, ASecondFingerLeavesTheBandToTheFirst) {
  Open("wood", "1");
  Input::Feed::FingerDown(0, ball);
  RunFrames(2);
  Input::Feed::FingerMove(0, ball + Vec2(0, -70));
  RunFrames(2);
  Input::Feed::FingerDown(1, kRightHalf);
  RunFrames(2);
  Input::Feed::FingerMove(1, kRightHalf + Vec2(-40, 60));
  RunFrames(2);
  EXPECT_NEAR(Distance(Knob(), Vec2(0, -70)), 0, 1e-3f) << "the knob stays under the first finger";
  Input::Feed::FingerUp(1);
  RunFrames(2);
  EXPECT_TRUE(launches.empty()) << "the second finger's lift";
  EXPECT_TRUE(band->IsPressed());
  Input::Feed::FingerUp(0);
  RunFrames(2);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_NEAR(Distance(launches[0].first, Vec2(0, -1)), 0, 1e-4f);
  EXPECT_NEAR(launches[0].second, 0.5f, 1e-4f);
}

// Before the launch a press on either half pulls the band and raises no flipper; once the ball is in play the same
// press raises that half's flippers; while a win plays out and its window opens, no press raises one or launches.
TEST_F(FlipperInput, AHalfRaisesItsFlippersOnlyWhileTheBallIsInPlay) {
  Open("wood", "1");
  Input::Feed::FingerDown(0, kLeftHalf);
  RunFrames(2);
  EXPECT_FALSE(flippers->isPressKeyLeft) << "before the launch";
  EXPECT_TRUE(band->IsPressed()) << "the band takes it";
  Input::Feed::FingerMove(0, ball + Vec2(0, -70));
  RunFrames(2);
  Input::Feed::FingerUp(0);
  RunFrames(2);
  ASSERT_EQ(launches.size(), 1u);

  Input::Feed::FingerDown(1, kLeftHalf);
  RunFrames(2);
  EXPECT_TRUE(flippers->isPressKeyLeft) << "in play";
  EXPECT_FALSE(flippers->isPressKeyRight);
  Input::Feed::FingerDown(2, kRightHalf);
  RunFrames(2);
  EXPECT_TRUE(flippers->isPressKeyRight) << "a second finger holds the other half";
  Input::Feed::FingerUp(1);
  Input::Feed::FingerUp(2);
  RunFrames(2);
  EXPECT_FALSE(flippers->isPressKeyLeft);
  EXPECT_FALSE(flippers->isPressKeyRight);

  Input::Feed::FingerDown(3, kLeftHalf);
  RunFrames(2);
  ASSERT_TRUE(flippers->isPressKeyLeft);
  game->ActionOnEventGameOver(true);
  RunFrames(2);
  EXPECT_FALSE(flippers->isPressKeyLeft) << "the win lets the held flipper fall";
  EXPECT_TRUE(game->inputControl->isBlockButtons) << "the win's buttons wait for its window";
  for (int step = 0; step < 6; ++step) {
    Input::Feed::FingerDown(4, step % 2 ? kRightHalf : kLeftHalf);
    RunSeconds(0.2);
    EXPECT_FALSE(flippers->isPressKeyLeft || flippers->isPressKeyRight) << "step " << step;
    EXPECT_FALSE(band->IsPressed()) << "step " << step;
    Input::Feed::FingerUp(4);
    RunSeconds(0.2);
  }
  Input::Feed::FingerUp(3);
  RunFrames(2);
  EXPECT_EQ(launches.size(), 1u);
  ASSERT_TRUE(game->managerGUI->second_window) << "the win window has opened";
  EXPECT_FALSE(game->inputControl->isBlockButtons);
}

// The long-flipper boost lengthens every blade, its outline and its picture, for the ball it was pressed on only.
TEST_F(FlipperInput, LongFlippersAreLongerForTheirBallAndThenBackToTheirLength) {
  for (const char* style : {"wood", "neon"}) {
    SCOPED_TRACE(style);
    Open(style, "1");
    std::vector<Handle<Flipper>> blades = flippers->listLeftFlipper;
    blades.insert(blades.end(), flippers->listRightFlipper.begin(), flippers->listRightFlipper.end());
    ASSERT_GE(blades.size(), 2u);
    const auto reach = [](const Flipper& blade) {
      float far = 0;
      for (const Vec2& p : blade.polygonCollider2D->Points()) far = std::max(far, std::abs(p.x));
      return far;
    };
    std::vector<float> base;
    for (const auto& blade : blades) base.push_back(reach(*blade));

    Core::M().valueRightBoost().SetValue(true, 0);
    game->BoostPressed(false);
    RunSeconds(0.5);
    for (std::size_t i = 0; i < blades.size(); ++i) {
      EXPECT_NEAR(reach(*blades[i]), base[i] * blades[i]->scaleKoefCollider, 1e-4f) << "blade " << i;
      EXPECT_NEAR(blades[i]->nodeScale->LocalScale().x, blades[i]->scaleKoef, 1e-3f) << "blade " << i;
    }
    game->ActionOnEventGameOver(false);  // the ball is lost; the next one comes
    RunSeconds(0.5);
    ASSERT_EQ(game->inputControl->State(), TypeStateInput::StartBall);
    for (std::size_t i = 0; i < blades.size(); ++i) {
      EXPECT_FLOAT_EQ(reach(*blades[i]), base[i]) << "blade " << i;
      EXPECT_NEAR(blades[i]->nodeScale->LocalScale().x, 1, 1e-3f) << "blade " << i;
    }
  }
}

// The poses a blade is turned to by hand are the ones its motor drives it between: resting, and raised while held
// (the hinge's limit gives a little under the motor's push).
TEST_F(FlipperInput, EachBladeRestsAndRisesToItsTwoPoses) {
  Open("wood", "1");
  const auto off = [](const Flipper& blade, Vec3 pose) {
    return std::abs(std::remainder(blade.node->EulerAngles().z - pose.z, 360.f));
  };
  RunSeconds(0.5);
  for (const Handle<Flipper>& blade : {flippers->leftFlipper, flippers->rightFlipper}) {
    EXPECT_LT(off(*blade, blade->GetStartAngel()), 2) << blade->node->name;
  }
  flippers->PressedKeyLeft(true);
  flippers->PressedKeyRight(true);
  RunSeconds(0.5);
  for (const Handle<Flipper>& blade : {flippers->leftFlipper, flippers->rightFlipper}) {
    EXPECT_LT(off(*blade, blade->GetEndAngel()), 2) << blade->node->name;
  }
  EXPECT_GT(flippers->leftFlipper->GetEndAngel().z, 0) << "a left blade rises counter-clockwise";
}

}  // namespace
}  // namespace flipper
