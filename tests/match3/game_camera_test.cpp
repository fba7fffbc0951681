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

}  // namespace
}  // namespace match3
