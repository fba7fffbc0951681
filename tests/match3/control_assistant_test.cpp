/*
 * Checks when a ControlAssistant lets the player's input through. Hold feeds it frames of 1/60 s,
 * as Step is told in each frame whether the board can be controlled. The checks place the settling
 * time between 0.15 s and 0.25 s, show that it runs again from zero after a refused frame, and
 * show that a mode passes only its own input.
 */
#include "minigames/match3/control_assistant.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace match3 {
namespace {

using enum ControlAssistant::ControlMode;
constexpr float kFrame = 1 / 60.f;

void Hold(ControlAssistant& control, bool canControl, float seconds) {
  for (float t = 0; t < seconds; t += kFrame) control.Step(canControl, kFrame);
}

TEST(ControlAssistant, InputWaitsTheSettlingTimeAfterEveryBreak) {
  ControlAssistant control;
  EXPECT_EQ(ControlAssistant::main, &control);
  EXPECT_FALSE(control.Takes(Regular)) << "nothing before the board plays";
  Hold(control, true, 0.15f);
  EXPECT_TRUE(control.IsControl());
  EXPECT_FALSE(control.Takes(Regular)) << "still settling";
  Hold(control, true, 0.1f);
  EXPECT_TRUE(control.Takes(Regular));
  // One frame without control is enough to lose the time already settled.
  control.Step(false, kFrame);  // a pause or a page
  EXPECT_FALSE(control.IsControl());
  EXPECT_FALSE(control.Takes(Regular));
  Hold(control, true, 0.15f);
  EXPECT_FALSE(control.Takes(Regular)) << "the settling starts again";
  Hold(control, true, 0.1f);
  EXPECT_TRUE(control.Takes(Regular));
}

TEST(ControlAssistant, EachModeTakesOnlyItsOwnInput) {
  ControlAssistant control;
  std::optional<Int2> clicked;
  control.onClick = [&](Int2 cell) { clicked = cell; };
  // 0.3 s is past the settling time, so a refusal below comes from the mode alone.
  Hold(control, true, 0.3f);
  EXPECT_FALSE(control.Click({2, 3})) << "a click in regular mode is no cell pick";
  EXPECT_FALSE(clicked);
  control.ChangeMode(Click);
  EXPECT_EQ(control.GetMode(), Click);
  EXPECT_FALSE(control.Takes(Regular));
  EXPECT_TRUE(control.Click({2, 3}));
  EXPECT_EQ(clicked, (Int2{2, 3}));
  control.ChangeMode(Autopilot);
  EXPECT_FALSE(control.Takes(Regular));
  EXPECT_FALSE(control.Takes(Click));
  EXPECT_TRUE(control.IsControl()) << "the automatic player plays on";
}

}  // namespace
}  // namespace match3
