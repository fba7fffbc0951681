// The board's small tools: timing gates, the colour model, easing curves and JSON texts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "minigames/match3/core/delayed_access.hpp"
#include "minigames/match3/core/easing_functions.hpp"
#include "minigames/match3/core/execution_timer.hpp"
#include "minigames/match3/core/hsb_color.hpp"
#include "minigames/match3/core/json_utility.hpp"
#include "support/engine_test.hpp"

namespace match3 {
namespace {

using engine::WallClock::Advance;

// Gives the timing tests the engine's surroundings. They move the wall clock themselves with
// Advance, so delays pass at once and to the exact millisecond.
class Timing : public engine::EngineTest {};

TEST_F(Timing, ADelayedAccessOpensOnceADelay) {
  // With true the delay runs from the moment the gate is made, so the first request is refused.
  DelayedAccess gate(1, true);
  EXPECT_FALSE(gate.GetAccess());
  Advance(0.999);
  EXPECT_FALSE(gate.GetAccess());
  // 0.999 and 0.001 make exactly the one second: the end of the delay belongs to the open side.
  Advance(0.001);
  EXPECT_TRUE(gate.GetAccess());
  EXPECT_FALSE(gate.GetAccess()) << "and shuts for another second";
  Advance(1);
  EXPECT_TRUE(gate.GetAccess());

  DelayedAccess open(3);
  EXPECT_TRUE(open.GetAccess()) << "not from this moment: the first request is granted";
  EXPECT_FALSE(open.GetAccess());
  // Break forgets the delay that is running, so the next request is granted though none of the
  // three seconds has passed.
  open.Break();
  EXPECT_TRUE(open.GetAccess());

  DelayedAccess half(0.0025f, true);  // 2.5 ms rounds to 2, halves to even
  Advance(0.002);
  EXPECT_TRUE(half.GetAccess());
}

TEST_F(Timing, AnExecutionTimerReportsEachStageByItsOwnTime) {
  {
    ExecutionTimer timer("Proof");
    Advance(0.25);
    // A flash closes the stage that ran up to it and gives it the name: the 250 ms before this
    // line become Play. The unnamed flash after it is numbered, as Checkpoint1.
    timer.Flash("Play");
    Advance(0.05);
    timer.Flash();
    EXPECT_EQ(timer.Report(), "Proof:\nTotal: 300 ms.\nPlay: 250 ms.\nCheckpoint1: 50 ms.");
  }
  EXPECT_EQ(TakeLogged("Proof:\nTotal: 300 ms."), 1) << "logged when it goes";
  ExecutionTimer plain("Lint");
  Advance(0.01);
  // With no stage flashed the report is a single line without a total.
  EXPECT_EQ(plain.Report(), "Lint: 10 ms.");
  plain.Dispose();
  plain.Dispose();
  EXPECT_EQ(TakeLogged("Lint: 10 ms."), 1) << "once";
}

TEST(HSBColor, ConvertsBothWaysAndBlendsTheShortWayRound) {
  const engine::Color orange = engine::Color::Hex(0xff8000);
  const HSBColor hsb(orange);
  // The green of 0x80 is 128/255, slightly over a half, so the hue is about 30.1 degrees rather
  // than 30; the tolerance allows for that.
  EXPECT_NEAR(hsb.h, 30 / 360.f, 1e-3f);
  EXPECT_FLOAT_EQ(hsb.s, 1);
  EXPECT_FLOAT_EQ(hsb.b, 1);
  const engine::Color back = hsb.ToColor();
  EXPECT_NEAR(back.g, orange.g, 1e-3f);
  EXPECT_EQ(HSBColor(0.5f, 1, 1).ToString(), "H:0.5 S:1 B:1");
  EXPECT_NEAR(HSBColor(1.25f, 1, 1).ToColor().g, HSBColor(0.25f, 1, 1).ToColor().g, 1e-5f)
      << "a hue past 1 comes round";

  struct Case {
    HSBColor from, to;
    float h, s;
  };
  // Halfway from 0.9 to 0.1 the short way passes 1.0, which is hue 0; the plain mean would be 0.5.
  // For white the other colour gives the hue while saturation still blends, (0 + 1) / 2. For black
  // the other colour gives both.
  for (const auto& [from, to, h, s] : {
           Case{{0.9f, 1, 1}, {0.1f, 1, 1}, 0, 1},  // across red, not through green
           Case{{0.2f, 1, 1}, {0.4f, 0.5f, 1}, 0.3f, 0.75f},
           Case{{0, 0, 1}, {0.6f, 1, 1}, 0.6f, 0.5f},        // white has no hue of its own
           Case{{0.3f, 1, 0}, {0.6f, 0.2f, 1}, 0.6f, 0.2f},  // nor has black, or any saturation
       }) {
    const HSBColor mid = HSBColor::Lerp(from, to, 0.5f);
    // One is added before the remainder so that a hue slightly below 0 is also brought into the
    // range from 0 to 1.
    EXPECT_NEAR(std::fmod(mid.h + 1, 1.f), h, 1e-4f) << from.ToString() << " to " << to.ToString();
    EXPECT_NEAR(mid.s, s, 1e-4f);
  }
}

TEST(EasingFunctions, EveryCurveRunsFromZeroToOne) {
  using namespace EasingFunctions;
  for (float (*curve)(float) : {linear, easeInQuad, easeOutQuad, easeInOutQuad, easeInCubic, easeOutCubic,
                                easeInOutCubic, easeInQuart, easeOutQuart, easeInOutQuart, easeInQuint, easeOutQuint,
                                easeInOutQuint, easeInElastic, easeOutElastic, easeInOutElastic}) {
    // The ends are compared exactly, so curves built on powers or sines must return 0 and 1
    // themselves there and not a rounded neighbour.
    EXPECT_EQ(curve(0), 0);
    EXPECT_EQ(curve(1), 1);
    EXPECT_EQ(curve(-1), 0) << "clamped";
    EXPECT_EQ(curve(2), 1);
  }
  // 2 * 0.25² is 0.125; the second half mirrors it, 1 - 2 * 0.25² being 0.875.
  EXPECT_FLOAT_EQ(easeInOutQuad(0.25f), 0.125f);
  EXPECT_FLOAT_EQ(easeInOutQuad(0.75f), 0.875f);
  EXPECT_FLOAT_EQ(easeOutCubic(0.5f), 0.875f);
  EXPECT_GT(easeOutElastic(0.2f), 1) << "an elastic curve overshoots";
}

TEST(JSONUtility, RoundTripsPlainValues) {
  // The big number is 2^53 + 1, which a double can't hold, so it survives only if integers are
  // kept apart from doubles. The text comes out with its keys sorted, whatever order they are
  // given in here.
  const JsonValue value = JsonMap{{"name", "Mia"},
                                  {"level", 12},
                                  {"score", 1.5},
                                  {"big", int64_t{9'007'199'254'740'993}},
                                  {"won", true},
                                  {"none", nullptr},
                                  {"stars", JsonList{1, 2.0, "three", JsonMap{}}}};
  const std::string text = JSONUtility::Serialize(value);
  EXPECT_EQ(text,
            R"({"big":9007199254740993,"level":12,"name":"Mia","none":null,"score":1.5,"stars":[1,2.0,"three",{}],)"
            R"("won":true})");
  EXPECT_EQ(JSONUtility::Deserialize(text), value) << "2.0 stays a double, 1 an integer";
  EXPECT_EQ(JSONUtility::Serialize("quote \" and \\ and \n"), R"("quote \" and \\ and \n")");
  // JSON has no NaN, so it is written as null and doesn't come back as a number.
  EXPECT_EQ(JSONUtility::Serialize(std::nan("")), "null");
  EXPECT_TRUE(JSONUtility::Deserialize(" 1e3 ").Is<double>());
  EXPECT_TRUE(JSONUtility::Deserialize("18446744073709551615").Is<double>()) << "too big to be an integer";
  EXPECT_EQ(JSONUtility::Deserialize(R"("\u00e9")").Get<std::string>(), "\xc3\xa9");
}

TEST(JSONUtility, RefusesWhatIsNotOneValue) {
  for (const std::string text : {"", "{", "[1,]", "{'a':1}", "{\"a\" 1}", "tru", "1 2", "NaN", "\"\xff\""})
    EXPECT_THROW(JSONUtility::Deserialize(text), std::invalid_argument) << text;
  // The brackets match, so it is the depth that is refused: the limit lies above 200 levels and at
  // or below 300.
  EXPECT_THROW(JSONUtility::Deserialize(std::string(300, '[') + std::string(300, ']')), std::invalid_argument);
  EXPECT_NO_THROW(JSONUtility::Deserialize(std::string(200, '[') + std::string(200, ']')));
}

}  // namespace
}  // namespace match3
