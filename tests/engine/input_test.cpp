/*
 * Feeds finger events between frames and checks what each frame then reports, along with where the
 * picture sits in its window.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include "engine/window/window.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickFasterThanAFrameIsStillPressedAndThenLifted) {
  using enum FingerPhase;
  for (int click = 0; click < 2; ++click) {
    Input::Feed::FingerDown(3, {10, 10});
    Input::Feed::FingerMove(3, {15, 10});
    Input::Feed::FingerUp(3);
  }
  // Each queued click is spread over two frames, and the move of 5 arrives with the lift instead
  // of getting a frame of its own.
  for (const FingerPhase phase : {Began, Ended, Began, Ended}) {
    RunFrames();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_EQ(Input::Fingers()[0].phase, phase);
    EXPECT_EQ(Input::Fingers()[0].Delta(), Vec2(phase == Ended ? 5 : 0, 0));
    EXPECT_EQ(Input::PointerReleased(), phase == Ended);
  }
  RunFrames();
  EXPECT_TRUE(Input::Fingers().empty());
}

TEST_F(InputTest, BlockingCancelsAHeldFingerForGood) {
  Input::Feed::FingerDown(0, {10, 10});
  RunFrames();
  Input::SetBlocked(true);
  RunFrames();
  EXPECT_EQ(Input::Fingers().at(0).phase, FingerPhase::Cancelled);
  Input::SetBlocked(false);
  RunFrames();
  EXPECT_TRUE(Input::Fingers().empty());
  // The finger is still down, so the raw list keeps it although the game no longer sees it.
  EXPECT_EQ(Input::RawFingers().size(), 1u);
}

// Where fingers land: the game's screen inside the window.
TEST(Window, ThePictureIsCentredBetweenBars) {
  // The 360 by 640 picture leaves 1000 - 360 = 640 over, so 320 on either side.
  EXPECT_EQ(Window::Letterbox({1000, 640}), (Rect{320, 0, 360, 640}));
  EXPECT_EQ(Window::Letterbox({360, 1000}), (Rect{0, 180, 360, 640}));
}

}  // namespace
}  // namespace engine
