/*
 * Checks easing curves, single tweens, sequences, animation clips and a routine that waits for a
 * sequence. Most cases share one node, a count of ends and a string to which callbacks append
 * letters, so the string shows both which callbacks ran and in what order. Time advances through
 * RunFrames and RunSeconds, and positions in mid-flight get a tolerance because a frame need not
 * fall on the exact moment.
 */
#include "engine/core/time.hpp"
#include "engine/tween/animator.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/tween/tint.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  // The way is 100 long, so X reads as the percentage covered. The tween stands still until it is
  // played, which leaves room to set its delay or style first.
  Handle<TweenPosition> Slide(float seconds) {
    const auto tween = AddTween<TweenPosition>(node, {0, 0, 0}, {100, 0, 0}, seconds);
    tween->onFinished.Add([this] { ++ends; });
    return tween;
  }
  float X() const { return node->LocalPosition().x; }
  Callback<> Note(char letter) {
    return [this, letter] { story += letter; };
  }

  Handle<Node> node = Node::Create("moved");
  int ends = 0;
  std::string story;
};

TEST(Ease, MatchesTheUsualCurves) {
  // Worked by hand: OutCubic at 0.5 is 1 - 0.5³ = 0.875, and InCirc at 0.6 is 1 - √(1 - 0.36) =
  // 0.2. The last case lies past the end and is held at 1.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InCirc, 0.6f, 0.2f},     {Ease::OutBounce, 0.5f, 0.7656f},
      {Ease::OutElastic, 0.3f, 0.875f}, {Ease::InExpo, 0, 0},           {Ease::OutElastic, 7, 1}};
  for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-3) << static_cast<int>(ease);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  // The keys are given out of order, and the steep rise to 9 before the peak of 10 would carry a
  // careless smooth curve above it.
  const Curve curve{{1, 10}, {0, 0}, {0.1f, 9}, {2, 0}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(0.1f), 9);
  for (float t = 0; t < 2; t += 0.01f) EXPECT_LE(curve.Evaluate(t), 10) << t;
  EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 4, 10).Evaluate(1), 4);
}

TEST_F(TweenTest, WaitsItsDelayEndsOnceAndSwitchesOffEvenWhilePaused) {
  // With the time scale at 0, movement shows that tweens run on unscaled time.
  Time::SetScale(0);
  const auto tween = Slide(1);
  tween->delay = 0.5f;
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  tween->PlayForward();
  // Half of this second goes to the delay, which leaves half of the slide: 50.
  RunSeconds(1);
  EXPECT_NEAR(X(), 50, 2);
  RunSeconds(2);
  EXPECT_EQ(X(), 100);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(tween->IsEnabled());

  tween->PlayReverse();
  RunSeconds(2);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(ends, 2);
}

TEST_F(TweenTest, NoDurationEndsOnTheNextUpdateAndAResetNeverEnds) {
  const auto tween = Slide(0);
  // Even with no duration the end is not announced inside the call, but on the next update.
  tween->Restart();
  EXPECT_EQ(ends, 0);
  RunFrames();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(X(), 100);
  tween->ResetToBeginning();
  RunFrames(3);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ItsEndNoticeMayRestartOrDestroyIt) {
  const auto tween = Slide(0);
  // Runs after the listener added in Slide, so it sees the raised count: ends 1 and 2 restart the
  // tween and end 3 destroys its node. Each restart takes a frame of its own, hence two ends after
  // two frames.
  tween->onFinished.Add([&] { ends < 3 ? tween->Restart() : node->DestroyImmediate(); });
  tween->PlayForward();
  RunFrames(2);
  EXPECT_EQ(ends, 2);
  RunFrames(5);
  EXPECT_EQ(ends, 3);
}

TEST_F(TweenTest, EndlessStylesTurnRoundAndNeverEnd) {
  // After 1.25 seconds a loop is a quarter into its second run, at 25, while a ping-pong is a
  // quarter of the way back, at 75.
  for (const auto& [style, expected] : {std::pair(Tween::Style::Loop, 25), std::pair(Tween::Style::PingPong, 75)}) {
    const auto tween = Slide(1);
    tween->style = style;
    tween->PlayForward();
    RunSeconds(1.25);
    EXPECT_NEAR(X(), expected, 2);
    tween->DestroyImmediate();
  }
  EXPECT_EQ(ends, 0);
}

TEST_F(TweenTest, ASequenceLeavesFromWhereTheLastStepEndedAndCallsInOrder) {
  const Sequence inner = Sequence(node).Then(MoveTo(node, {0, 0, 0}, 1, Ease::Linear)).OnFinished(Note('b'));
  // The wait lasts until 0.5, the move until 1.0 with the fade beside it, then comes 'a', and
  // inner runs from 1.0 to 2.0. At 1.5 inner is halfway from 100 to 0, although the node stood at
  // 0 when inner was built.
  const Sequence sequence = Sequence(node)
                                .Wait(0.5f)
                                .Then(MoveTo(node, {100, 0, 0}, 0.5f))
                                .With(FadeTo(node, 0, 0.25f))
                                .Call(Note('a'))
                                .Then(inner)
                                .OnFinished(Note('c'));
  RunSeconds(1.5);
  EXPECT_NEAR(X(), 50, 2);
  EXPECT_EQ(AlphaOf(node), 0);
  EXPECT_EQ(story, "a");
  RunSeconds(1);
  EXPECT_EQ(story, "abc");
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, APingPongSequenceComesBack) {
  // Two passes make one trip out and one back, so it ends after 2 seconds where it began, with a
  // single notice.
  Animate(MoveTo(node, {100, 0, 0}, 1, Ease::Linear)).PingPong(2).OnFinished(Note('e'));
  RunSeconds(1.25);
  EXPECT_NEAR(X(), 75, 2);
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(story, "e");
}

TEST_F(TweenTest, AKilledOrOrphanedSequenceCallsNothing) {
  const Handle<Node> owner = Node::Create("owner");
  Sequence(owner).Wait(0.2f).Call(Note('x'));
  Animate(MoveTo(node, {100, 0, 0}, 0.2f)).OnFinished(Note('y'));
  // Kept in a variable because its own callback refers to it; that callback kills the sequence
  // before 'z' is reached.
  const Sequence self(this);
  self.Call([&self] { self.Kill(); }).Call(Note('z'));
  // Owned by the fixture, this sequence outlives KillAll(node) and still calls 'a', but its move
  // on the node is dropped, so X stays 0.
  Sequence(this).Then(MoveTo(node, {100, 0, 0}, 0.2f)).Call(Note('a'));
  owner->Destroy();
  Sequence::KillAll(node);
  RunSeconds(1);
  EXPECT_EQ(story, "a");
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AClipRaisesEachCueOnceACycleAndHandsOverToTheNext) {
  const Handle<Node> lid = node->AddChild("lid");
  const auto animator = node->Add<Animator>();
  // The cues are listed out of order yet come by time: 'a' at 0, 'b' at 1, then '.' for the end.
  // The looping idle clip adds two 'i' in the remaining two seconds and, having no track for the
  // lid, leaves it at 10.
  animator->Add({.name = "show",
                 .tracks = {{"lid", AnimationClip::Property::Y, Curve::Linear(0, 0, 1, 10)}},
                 .events = {{1, "b"}, {0, "a"}},
                 .next = "idle"});
  animator->Add({.name = "idle", .loop = true, .events = {{0.5f, "i"}}});
  animator->onEvent.Add([this](const std::string& cue) { story += cue; });
  animator->onFinished.Add(Callback<const std::string&>([this] { story += '.'; }));
  EXPECT_FALSE(animator->Play("missing"));
  animator->Play("show");
  RunSeconds(3);
  EXPECT_EQ(story, "ab.ii");
  EXPECT_EQ(lid->LocalPosition().y, 10);
  EXPECT_TRUE(animator->IsPlaying("idle"));
}

TEST_F(TweenTest, EachKindMovesItsOwnProperty) {
  const auto sprite = node->Add<UISprite>();
  AddTween<TweenFill>(node, 1, 0, 1)->SetProgress(0.25f);
  AddTween<TweenColor>(node, kBlack, kWhite, 1)->SetProgress(0.5f);
  AddTween<TweenAlpha>(node, 0, 1, 1, Ease::OutBack)->SetProgress(0.5f);
  // 0.625 of 720 degrees is 450, which is one full turn and 90.
  AddTween<TweenRotation>(node, {0, 0, 0}, {0, 0, 720}, 1)->SetProgress(0.625f);
  EXPECT_EQ(sprite->fillAmount, 0.75f);
  EXPECT_EQ(sprite->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(sprite->alpha, 1) << "an overshoot stops at opaque";
  EXPECT_NEAR(node->LocalEulerAngles().z, 90, 0.01);

  const auto flight = node->Add<TweenTransform>();
  flight->to = Node::Create("wallet");
  for (const float start : {100.f, -40.f}) {
    node->SetLocalPosition({start, 0, 0});
    flight->Restart();
    RunSeconds(0.5);
    EXPECT_NEAR(X(), start / 2, 2) << "each flight leaves from where the node is";
  }
}

TEST_F(TweenTest, ACrossFadeLeavesFromThePresentPose) {
  const auto animator = node->Add<Animator>();
  animator->Add({.name = "rest", .tracks = {{"", AnimationClip::Property::X, Curve::Linear(0, 0, 1, 0)}}});
  node->SetLocalPosition({100, 0, 0});
  // The clip holds x at 0, so halfway through the half-second fade the node is midway between 100
  // and 0.
  animator->CrossFade("rest", 0.5f);
  RunSeconds(0.25);
  EXPECT_NEAR(X(), 50, 4);
}

// Both parameters are taken by value, because the routine goes on after the expression that
// started it has ended and references to temporaries would dangle.
Routine NoteAfter_Cor(Sequence sequence, Callback<> note) {
  co_await sequence;
  note();
}

TEST_F(TweenTest, ARoutineWaitsForASequenceEvenIfItIsKilled) {
  const Sequence endless = Animate(ScaleTo(node, 2, 0.1f)).Loop();
  node->Add<Animator>()->StartRoutine(NoteAfter_Cor(endless, Note('a')));
  RunSeconds(1);
  EXPECT_EQ(story, "");
  // The loop has no end of its own, so the kill is what lets the waiting routine go on.
  endless.Kill();
  RunFrames();
  EXPECT_EQ(story, "a");
}

}  // namespace
}  // namespace engine
