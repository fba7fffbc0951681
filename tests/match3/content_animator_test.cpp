#include "minigames/match3/content_animator.hpp"

#include <gtest/gtest.h>

namespace match3 {
namespace {

ContentAnimator Chip() {
  return ContentAnimator({{.name = "Press", .length = 0.1f, .layer = 1},
                          {.name = "Unpress", .length = 0.1f, .layer = 1},
                          {.name = "Flashing", .length = 0.5f, .loop = true, .layer = 2},
                          {.name = "Landing", .length = 0.2f, .layer = 3}});
}

TEST(ContentAnimator, PlaysByNameAndAClipReplacesOnlyItsOwnLayer) {
  ContentAnimator animator = Chip();
  animator.Play("Nothing of the kind");
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.current_clip, "");
  animator.Play("Press");
  animator.Play("Landing");
  animator.Step(0.05f);
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0.5f);
  animator.Play("Unpress");
  EXPECT_FALSE(animator.IsPlaying("Press")) << "the release replaces the press";
  EXPECT_TRUE(animator.IsPlaying("Landing")) << "another layer plays on";
  EXPECT_EQ(animator.current_clip, "Unpress");
  animator.Step(0.2f);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.current_clip, "Unpress") << "the name last played";
  animator.Play("Landing");
  animator.Stop("Landing");
  EXPECT_FALSE(animator.IsPlaying("Landing"));
  EXPECT_EQ(animator.current_clip, "");
}

TEST(ContentAnimator, ACompletedLoopStopsNearTheStartOfACycle) {
  struct Case {
    float into;       // seconds into its 0.5 s cycle when it is completed
    float runsAbout;  // seconds it plays on
  };
  for (const Case c : {Case{1.3f, 0.2f}, Case{0.05f, 0}, Case{0.25f, 0.25f}}) {
    ContentAnimator animator = Chip();
    animator.Play("Flashing");
    animator.Step(c.into);
    animator.Complete("Flashing");
    float ran = 0;
    while (animator.IsPlaying("Flashing") && ran < 5) {
      animator.Step(1 / 60.f);
      ran += 1 / 60.f;
    }
    EXPECT_NEAR(ran, c.runsAbout + 1 / 60.f, 1.5f / 60) << c.into << " s in";
    EXPECT_EQ(animator.current_clip, "") << "completing clears the name";
  }
  ContentAnimator animator = Chip();
  animator.Play("Flashing");
  animator.Step(10);
  EXPECT_TRUE(animator.IsPlaying("Flashing")) << "a loop runs until it is stopped or completed";
  animator.Stop("Not a clip");
  EXPECT_TRUE(animator.IsPlaying("Flashing"));
  EXPECT_EQ(animator.current_clip, "") << "stopping any name clears the name";
}

TEST(ContentAnimator, WaitsQueuesAndRunsThroughAPause) {
  ContentAnimator animator = Chip();
  EXPECT_TRUE(animator.PlayAndWait("Not a clip").await_ready()) << "no clip, no wait";
  const ContentAnimator::ClipWait landing = animator.PlayAndWait("Landing");
  EXPECT_FALSE(landing.await_ready());
  animator.CompleteAndPlay("Press");
  EXPECT_FALSE(animator.IsPlaying("Press")) << "waits while anything plays";
  animator.Step(0.25f);
  EXPECT_TRUE(landing.await_ready());
  EXPECT_TRUE(animator.IsPlaying("Press"));
  animator.Step(0, 0.05f);
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0) << "frozen while the game is paused";
  animator.ignoreTimeScale = true;
  animator.Step(0, 0.05f);
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0.5f);
  EXPECT_EQ(animator.GetClipNames(), (std::vector<std::string>{"Press", "Unpress", "Flashing", "Landing"}));
  EXPECT_EQ(animator["Landing"]->length, 0.2f);
  EXPECT_EQ(animator["Nothing"], nullptr);
}

}  // namespace
}  // namespace match3
