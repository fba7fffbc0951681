/*
 * Checks the player of named clips, stepped by hand with exact times and no scene. Clips on one
 * layer replace each other, while clips on different layers run side by side. current_clip holds
 * the name last asked for and is kept apart from what is really playing, so the tests check the
 * two separately. The later tests cover waiting and queuing, events fired as time passes, and
 * cross-fades.
 */
#include "minigames/match3/content_animator.hpp"

#include <gtest/gtest.h>

namespace match3 {
namespace {

// The two press clips share layer 1 so that one pushes out the other; the loop and the landing
// have layers of their own.
ContentAnimator Chip() {
  return ContentAnimator({{.name = "Press", .length = 0.1f, .layer = 1},
                          {.name = "Unpress", .length = 0.1f, .layer = 1},
                          {.name = "Flashing", .length = 0.5f, .loop = true, .layer = 2},
                          {.name = "Landing", .length = 0.2f, .layer = 3}});
}

TEST(ContentAnimator, PlaysByNameAndAClipReplacesOnlyItsOwnLayer) {
  ContentAnimator animator = Chip();
  // An unknown name is ignored: nothing starts and no name is recorded.
  animator.Play("Nothing of the kind");
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.current_clip, "");
  animator.Play("Press");
  animator.Play("Landing");
  animator.Step(0.05f);
  // 0.05 s of a 0.1 s clip is half way.
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0.5f);
  animator.Play("Unpress");
  EXPECT_FALSE(animator.IsPlaying("Press")) << "the release replaces the press";
  EXPECT_TRUE(animator.IsPlaying("Landing")) << "another layer plays on";
  EXPECT_EQ(animator.current_clip, "Unpress");
  // Landing has had 0.25 s of its 0.2 and Unpress 0.2 s of its 0.1, so both have ended.
  animator.Step(0.2f);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_EQ(animator.current_clip, "Unpress") << "the name last played";
  animator.Play("Landing");
  animator.Stop("Landing");
  EXPECT_FALSE(animator.IsPlaying("Landing"));
  // Stop clears the name, unlike a clip that runs out by itself.
  EXPECT_EQ(animator.current_clip, "");
}

TEST(ContentAnimator, ACompletedLoopStopsNearTheStartOfACycle) {
  struct Case {
    float into;       // seconds into its 0.5 s cycle when it is completed
    float runsAbout;  // seconds it plays on
  };
  // 1.3 s is two whole cycles and 0.3 s, so 0.2 s are left to run; 0.05 s is close enough to the
  // start to stop at once; 0.25 s is half way, and the other half is played.
  for (const Case c : {Case{1.3f, 0.2f}, Case{0.05f, 0}, Case{0.25f, 0.25f}}) {
    ContentAnimator animator = Chip();
    animator.Play("Flashing");
    animator.Step(c.into);
    animator.Complete("Flashing");
    float ran = 0;
    // The 5 second cap ends the test if the loop never stops.
    while (animator.IsPlaying("Flashing") && ran < 5) {
      animator.Step(1 / 60.f);
      ran += 1 / 60.f;
    }
    // The end is noticed only after a whole step, hence the extra 1/60 s and a tolerance of one
    // and a half steps.
    EXPECT_NEAR(ran, c.runsAbout + 1 / 60.f, 1.5f / 60) << c.into << " s in";
    EXPECT_EQ(animator.current_clip, "") << "completing clears the name";
  }
  ContentAnimator animator = Chip();
  animator.Play("Flashing");
  animator.Step(10);
  EXPECT_TRUE(animator.IsPlaying("Flashing")) << "a loop runs until it is stopped or completed";
  animator.Stop("Not a clip");
  EXPECT_TRUE(animator.IsPlaying("Flashing"));
  // The clip is still playing while the name is empty, so current_clip cannot tell whether
  // anything plays.
  EXPECT_EQ(animator.current_clip, "") << "stopping any name clears the name";
}

TEST(ContentAnimator, WaitsQueuesAndRunsThroughAPause) {
  ContentAnimator animator = Chip();
  // A wait that is ready at once does not suspend the coroutine that awaits it.
  EXPECT_TRUE(animator.PlayAndWait("Not a clip").await_ready()) << "no clip, no wait";
  const ContentAnimator::ClipWait landing = animator.PlayAndWait("Landing");
  EXPECT_FALSE(landing.await_ready());
  // Press and Landing are on different layers, yet the queued clip waits for every layer to fall
  // silent.
  animator.CompleteAndPlay("Press");
  EXPECT_FALSE(animator.IsPlaying("Press")) << "waits while anything plays";
  animator.Step(0.25f);
  EXPECT_TRUE(landing.await_ready());
  EXPECT_TRUE(animator.IsPlaying("Press"));
  // The first argument is game time, which stands still in a pause, and the second is time that
  // runs on. Progress 0 also shows that the queued clip got none of the step that started it.
  animator.Step(0, 0.05f);
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0) << "frozen while the game is paused";
  // From here the clip follows the second argument: 0.05 s of 0.1 is half way.
  animator.ignoreTimeScale = true;
  animator.Step(0, 0.05f);
  EXPECT_FLOAT_EQ(*animator.Progress("Press"), 0.5f);
  EXPECT_EQ(animator.GetClipNames(), (std::vector<std::string>{"Press", "Unpress", "Flashing", "Landing"}));
  EXPECT_EQ(animator["Landing"]->length, 0.2f);
  EXPECT_EQ(animator["Nothing"], nullptr);
}

// A clip's events go off as its time passes them: at the start with the first step, at the end with the step that
// ends it, and on every cycle of a loop however long the step; the calls come once the step is over.
TEST(ContentAnimator, AClipsEventsGoOffAsItsTimePassesThem) {
  ContentAnimator animator(
      {{.name = "Explosion", .length = 0.3f, .events = {{0, "SoundShot", "Boom"}, {0.3f, "DestroyIt", ""}}},
       {.name = "Flashing", .length = 0.5f, .loop = true, .layer = 1, .events = {{0.25f, "Beat", ""}}},
       {.name = "Awake", .length = 0.2f, .layer = 2}});
  std::vector<std::string> calls;
  // The calls come once the step is over, so playing another clip from inside one does not disturb
  // the clips being stepped.
  animator.onEvent = [&](const ContentAnimator::Event& event) {
    calls.push_back(event.function + event.argument);
    if (event.function == "DestroyIt") animator.Play("Awake");  // a call may play another clip
  };
  animator.Play("Explosion");
  // A step of no length passes no event, not even the one at 0.
  animator.Step(0);
  EXPECT_TRUE(calls.empty()) << "no time has passed";
  animator.Step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"SoundShotBoom"}));
  animator.Step(0.1f);
  EXPECT_EQ(calls.size(), 1u);
  // The time reaches 0.35 s, past both the end of the clip and the event placed at 0.3 s.
  animator.Step(0.15f);
  EXPECT_EQ(calls, (std::vector<std::string>{"SoundShotBoom", "DestroyIt"}));
  EXPECT_TRUE(animator.IsPlaying("Awake"));
  calls.clear();
  animator.Play("Flashing");
  animator.Step(0.2f);
  EXPECT_TRUE(calls.empty());
  // One step from 0.2 s to 1.3 s crosses three cycles, and each gives its own beat.
  animator.Step(1.1f);  // through 0.25, 0.75 and 1.25 s
  EXPECT_EQ(calls, (std::vector<std::string>(3, "Beat")));
  animator.Stop("Flashing");
  animator.Step(1);
  EXPECT_EQ(calls.size(), 3u);
}

// A cross-fade brings the clip in over its time while what it replaces on its layer goes out; a plain play replaces
// at once.
TEST(ContentAnimator, ACrossFadeBringsTheClipInAsTheOldOneGoesOut) {
  // Idle and Bounce share the default layer, so the fade is between these two; Landing is there to
  // show that other layers keep their weight.
  ContentAnimator animator({{.name = "Idle", .length = 1, .loop = true},
                            {.name = "Bounce", .length = 1},
                            {.name = "Landing", .length = 1, .layer = 1}});
  animator.Play("Idle");
  animator.Play("Landing");
  EXPECT_FLOAT_EQ(animator.Weight("Idle"), 1);
  animator.CrossFade("Bounce", 0.2f);
  EXPECT_EQ(animator.current_clip, "Bounce");
  EXPECT_FALSE(animator.IsPlaying("Idle")) << "on its way out";
  EXPECT_FLOAT_EQ(animator.Weight("Landing"), 1) << "another layer is left alone";
  animator.Step(0.05f);
  // 0.05 s into a fade of 0.2 s is a quarter, and the two weights add up to 1.
  EXPECT_NEAR(animator.Weight("Bounce"), 0.25f, 1e-5f);
  EXPECT_NEAR(animator.Weight("Idle"), 0.75f, 1e-5f);
  // IsPlaying is already false for the clip going out, so whoever draws the pose must go by
  // Progress and Weight.
  EXPECT_TRUE(animator.Progress("Idle")) << "its pose still shows";
  animator.Step(0.05f);
  EXPECT_NEAR(animator.Weight("Bounce"), 0.5f, 1e-5f);
  animator.Step(0.1f);
  EXPECT_FLOAT_EQ(animator.Weight("Bounce"), 1);
  EXPECT_EQ(animator.Weight("Idle"), 0);
  EXPECT_FALSE(animator.Progress("Idle"));
  // An unknown name starts no fade and leaves both the name and the clip alone.
  animator.CrossFade("Nothing", 0.2f);
  EXPECT_EQ(animator.current_clip, "Bounce");
}

}  // namespace
}  // namespace match3
