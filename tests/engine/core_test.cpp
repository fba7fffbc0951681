/*
 * Checks the engine's basics: rotations, rounding and parsing, random ranges, the object pool and
 * the clock. The first tests call plain functions and objects, while those on Core drive a running
 * engine by ticks and read Time afterwards.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/object_pool.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using Core = EngineTest;
using testing::ElementsAre;

TEST(Math, AnglesApplyZThenXThenYAndReadBackInAFullTurn) {
  // z lifts right to up, x tips up away from the viewer, y swings that to the right.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5);
  EXPECT_LT(Distance(Euler(90, 0, 90) * kRight, kForward), 1e-5);
  // Angles read back from 0 up to 360, so -20 returns as 340 and -100 as 260.
  EXPECT_LT(Distance(ToEuler(Euler(-20, -100, 30)), Vec3(340, 260, 30)), 1e-3);
  // With x at 90 the y and z turns share one axis, so only their difference survives: 50 - 20 =
  // 30, reported as y.
  EXPECT_LT(Distance(ToEuler(Euler(90, 50, 20)), Vec3(90, 30, 0)), 1e-2);
  EXPECT_LT(Distance(LookRotation({1, 0, 0}) * kForward, kRight), 1e-5);
  // Opposite directions leave the axis open, as their cross product is zero.
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5);
}

TEST(Math, EdgeValuesStayDefined) {
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  // Halves go to the even neighbour, NaN becomes 0 and values too large stop at the limit.
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(NAN), RoundToInt(1e30)}),
              ElementsAre(0, 2, -2, 0, INT32_MAX));
  for (const char* text : {"", "1.5", "7x", "+-7", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseInt(" +07"), 7);
  EXPECT_FALSE(ParseNumber("nan"));

  RandomSource random;
  std::set<int> drawn;
  // The upper bound is excluded, except that an empty range such as 4 to 4 gives its lower bound.
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(ObjectPoolTest, ReusesWhatItKeepsAndRefusesADoubleRelease) {
  int made = 0;
  std::vector<int> discarded;
  ObjectPool<int> pool({.create = [&] { return ++made; },
                        .onTake = {},
                        .onRelease = {},
                        .onDiscard = [&](int object) { discarded.push_back(object); },
                        .maxIdle = 2});
  // 1 and 2 are kept and 3 exceeds maxIdle. The pool hands back the latest first, so the next
  // takes give 2, 1 and a new 4.
  for (const int object : {pool.Take(), pool.Take(), pool.Take()}) pool.Release(object);
  EXPECT_EQ(discarded, std::vector{3});
  EXPECT_THROW(pool.Release(1), std::logic_error);
  EXPECT_EQ((std::array{pool.Take(), pool.Take(), pool.Take()}), (std::array{2, 1, 4}));
}

struct Stepper : Component {
  int steps = 0;
  float delta = 0;
  void FixedUpdate() override {
    ++steps;
    delta = Time::Delta();
  }
};

TEST_F(Core, FixedStepsFollowScaledTimeUpToTheLargestStep) {
  const auto stepper = Node::Create("stepper")->Add<Stepper>();
  Time::SetFixedStep(0.005f);
  Time::SetMaxStep(0.05f);
  Time::SetScale(0.5f);
  RunSeconds(1);
  // One second at half speed is 0.5 s of scaled time, or 100 steps of 0.005.
  EXPECT_EQ(stepper->steps, 100);
  EXPECT_EQ(stepper->delta, 0.005f);
  // Ten seconds are cut to the largest step of 0.05, then halved to 0.025, which makes five more
  // steps.
  engine->Tick(10);
  EXPECT_EQ(stepper->steps, 105);
  EXPECT_FLOAT_EQ(Time::Delta(), 0.025f);

  Time::SetTargetFrameRate(300);
  EXPECT_EQ(Time::TargetFrameRate(), 60);
  Time::SetTargetFrameRate(30);
  EXPECT_EQ(Time::TargetFrameRate(), 30);
}

TEST_F(Core, UnscaledTimeTellsFramesApartEvenAfterAMonth) {
  EXPECT_NE(Time::Unscaled(), 0);
  // After 2,592,000 seconds neighbouring floats lie 0.25 apart, so a plain count of seconds in a
  // float would stand still between frames.
  engine->Tick(30 * 86400);
  for (int i = 0; i < 100; ++i) {
    const float before = Time::Unscaled();
    RunFrames();
    ASSERT_GT(Time::Unscaled(), before);
  }
}

}  // namespace
}  // namespace engine
