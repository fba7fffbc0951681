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

TEST(ContentAnimator, ACompletedLoopFinishesTheCycleItIsIn) {
  ContentAnimator animator = Chip();
  animator.Play("Flashing");
  animator.Step(1.3f);
  EXPECT_NEAR(*animator.Progress("Flashing"), 0.6f, 1e-4f);
  animator.Complete("Flashing");
  animator.Step(0.15f);
  EXPECT_TRUE(animator.IsPlaying("Flashing")) << "its third beat is not over";
  animator.Step(0.06f);
  EXPECT_FALSE(animator.IsPlaying("Flashing"));
  animator.Play("Flashing");
  animator.Step(10);
  EXPECT_TRUE(animator.IsPlaying("Flashing")) << "a loop runs until it is stopped or completed";
}

}  // namespace
}  // namespace match3
