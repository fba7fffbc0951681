#include <gmock/gmock.h>

#include <set>

#include "engine/assets/assets.hpp"
#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/window/window.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using Core = EngineTest;
using testing::ElementsAre;

TEST(Math, AnglesApplyZThenXThenYAndReadBackInAFullTurn) {
  // z lifts right to up, x tips up away from the viewer, y swings that to the right.
  EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5);
  EXPECT_LT(Distance(Euler(90, 0, 90) * kRight, kForward), 1e-5);
  EXPECT_LT(Distance(ToEuler(Euler(-20, -100, 30)), Vec3(340, 260, 30)), 1e-3);
  EXPECT_LT(Distance(ToEuler(Euler(90, 50, 20)), Vec3(90, 30, 0)), 1e-2);
  EXPECT_LT(Distance(LookRotation({1, 0, 0}) * kForward, kRight), 1e-5);
  EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5);
}

TEST(Math, EdgeValuesStayDefined) {
  EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
  EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(NAN), RoundToInt(1e30)}),
              ElementsAre(0, 2, -2, 0, INT32_MAX));
  for (const char* text : {"", "1.5", "7x", "+-7", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
  EXPECT_EQ(ParseInt(" +07"), 7);
  EXPECT_FALSE(ParseNumber("nan"));

  RandomSource random;
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
  EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(4, 4), 4);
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
  EXPECT_EQ(stepper->steps, 100);
  EXPECT_EQ(stepper->delta, 0.005f);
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
  engine->Tick(30 * 86400);
  for (int i = 0; i < 100; ++i) {
    const float before = Time::Unscaled();
    RunFrames();
    ASSERT_GT(Time::Unscaled(), before);
  }
}

TEST_F(Core, AClickFasterThanAFrameIsStillPressedAndThenLifted) {
  using enum FingerPhase;
  for (int click = 0; click < 2; ++click) {
    Input::Feed::FingerDown(3, {10, 10});
    Input::Feed::FingerMove(3, {15, 10});
    Input::Feed::FingerUp(3);
  }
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

TEST_F(Core, BlockingCancelsAHeldFingerForGood) {
  Input::Feed::FingerDown(0, {10, 10});
  RunFrames();
  Input::SetBlocked(true);
  RunFrames();
  EXPECT_EQ(Input::Fingers().at(0).phase, FingerPhase::Cancelled);
  Input::SetBlocked(false);
  RunFrames();
  EXPECT_TRUE(Input::Fingers().empty());
  EXPECT_EQ(Input::RawFingers().size(), 1u);
}

TEST(Window, ThePictureIsCentredBetweenBars) {
  EXPECT_EQ(Window::Letterbox({1000, 640}), (Rect{320, 0, 360, 640}));
  EXPECT_EQ(Window::Letterbox({360, 1000}), (Rect{0, 180, 360, 640}));
}

TEST_F(Core, ABadTableNamesItsFileAndField) {
  const Data table = Data::Parse(R"({"rows": [{"price": 5}, {"price": "five"}]})", "shop.json");
  const auto says = [](const char* text) { return testing::ThrowsMessage<DataError>(testing::StartsWith(text)); };
  EXPECT_EQ(table["rows"][0]["level"].Int(1), 1);
  EXPECT_THAT([&] { table["rows"][1]["price"].Int(1); }, says("shop.json: rows[1].price: expected a whole number"));
  EXPECT_THAT([&] { table["rows"][2]["price"].Int(); }, says("shop.json: rows[2].price: missing"));
  EXPECT_THAT([&] { table["rows"][0]["price"].IntIn(6, 9); }, says("shop.json: rows[0].price: 5 is not in 6..9"));
  EXPECT_THAT([] { Data::Parse("{", "cut.json"); }, says("cut.json: "));
}

TEST_F(Core, AResourcePathCannotLeaveThePackage) {
  const auto font = Assets::Find("fonts/main", {".ttf"});
  ASSERT_TRUE(font);
  EXPECT_FALSE(Assets::Find("../assets/fonts/main", {".ttf"}));
  EXPECT_FALSE(Assets::Find(font->string(), {""}));
  EXPECT_FALSE(Assets::Read("fonts/other", ".ttf"));
  EXPECT_EQ(TakeLogged("fonts/other"), 1);
}

}  // namespace
}  // namespace engine
