/*
 * Checks that TimeScaleTween drops the global time scale at once and lets it climb back to 1.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "minigames/runners/road/time_scale.hpp"
#include "support/engine_test.hpp"

namespace runners {
namespace {

class TimeScaleTweenTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    LoadScene("slow", [&](Handle<Node> root) { slow = root->Add<TimeScaleTween>(); });
  }
  // The scale is global and would otherwise slow whatever runs next.
  void TearDown() override { Time::SetScale(1); }

  Handle<TimeScaleTween> slow;
};

TEST_F(TimeScaleTweenTest, SlowsAtOnceThenWearsOffAtItsSpeedOfScaledTime) {
  slow->PlayTween(0.4f, 1, 0.8f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
  EXPECT_TRUE(slow->isUp);
  // The climb itself runs on slowed time, so the first frame adds less than 0.02.
  RunFrames(1);
  EXPECT_GT(Time::Scale(), 0.4f);
  EXPECT_LT(Time::Scale(), 0.42f);
  RunSeconds(3);
  EXPECT_FLOAT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(slow->isActive);
}

TEST_F(TimeScaleTweenTest, APauseIsLeftAloneAndLeavingGivesBackNormalTime) {
  slow->PlayTween(0.4f, 1, 0.8f);
  Time::SetScale(0);  // a shop opens
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 0);
  Time::SetScale(0.4f);
  // The scale has left 0 by now, so this ends a slowdown under way and not a pause. Without the
  // reset nothing would raise the scale again.
  slow->node->SetActive(false);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace runners
