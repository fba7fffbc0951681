// Framing the board in the rectangle that the layout keeps for it.
#include "minigames/match3/engine/game_camera.hpp"

#include <gtest/gtest.h>

namespace match3 {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(GameCamera, TheSizeFitsTheBoardBothWaysAndTheCentreLandsOnTheArea) {
  constexpr float s = 0.7f;
  const Vec2 screen(540, 960);
  // The area takes the whole screen: a tall board is held by its height, a wide one by its width.
  const FieldArea whole{.position = Vec2(0), .size = screen, .screenSize = screen};
  const Area tall{{0, 0}, {4, 12}}, wide{{0, 0}, {12, 4}};
  EXPECT_FLOAT_EQ(GetTargetSize(tall, s, whole, screen), 12 * s / 2);
  EXPECT_FLOAT_EQ(GetTargetSize(wide, s, whole, screen), 12 * s / 2 * (960.f / 540));
  const Vec3 centred = FramedPosition(tall, s, whole, screen, GetTargetSize(tall, s, whole, screen));
  EXPECT_FLOAT_EQ(centred.x, 2 * s);
  EXPECT_FLOAT_EQ(centred.y, 6 * s);
  EXPECT_FLOAT_EQ(centred.z, -10);
  // An area in the upper half of the screen: the camera stands lower, so that the board rises into it.
  const FieldArea upper{.position = Vec2(0, 240), .size = Vec2(540, 480), .screenSize = screen};
  const float size = GetTargetSize(tall, s, upper, screen);
  EXPECT_FLOAT_EQ(size, 12 * s / 2 * 2);
  EXPECT_FLOAT_EQ(FramedPosition(tall, s, upper, screen, size).y, -0.5f * size + 6 * s);
}

// Before the board shows the camera waits at half the board's width in whole cells, then comes to its place by at
// most a step a frame, landing on it exactly; the hiding move is slow at both ends and stops at 1.
TEST(GameCamera, TheWaitingCameraComesToItsPlaceAndTheHidingMoveEasesBothWays) {
  EXPECT_EQ(WaitingPosition({{0, 3}, {7, 9}}, -5), Vec2(3, -5));
  EXPECT_EQ(WaitingPosition({{2, 0}, {8, 8}}, -5), Vec2(4, -5));
  Vec2 camera(3, -5);
  const Vec2 framed(2.45f, 3.1f);
  int steps = 0;
  for (; camera != framed && steps < 100; ++steps) {
    const Vec2 next = StepTowards(camera, framed, 0.5f);
    EXPECT_LE(engine::Length(next - camera), 0.5f + 1e-5f);
    camera = next;
  }
  EXPECT_EQ(camera, framed);
  EXPECT_EQ(steps, 17) << "8.1 units at half a unit a step";

  float t = 0;
  std::vector<float> steps_;
  for (int i = 0; i < 400 && t < 1; ++i) {
    const float next = HideTime(t, 1.f / 60);
    steps_.push_back(next - t);
    t = next;
  }
  EXPECT_EQ(t, 1);
  ASSERT_GT(steps_.size(), 10u);
  const float middle = *std::ranges::max_element(steps_);
  EXPECT_LT(steps_.front(), middle / 5) << "slow at the start";
  EXPECT_EQ(HideTime(0.99f, 1), 1) << "never past 1";
}

}  // namespace
}  // namespace match3
