/*
 * Checks how a spinner's program is chosen and scaled by number, and how its speed changes.
 */
#include "minigames/common/spinner.hpp"

#include "support/engine_test.hpp"

namespace minigames {
namespace {

class Wheel : public Spinner {
 public:
  void Update() override { Advance(); }
};

using SpinnerTest = EngineTest;

TEST_F(SpinnerTest, PresetNumbersGoRoundTheListAndSpeedUp) {
  const std::vector<RotationPreset> presets{{{{1, 100}}}, {{{1, -200}}}};
  // Odd numbers take the second preset: 999 gives -200 * 1.1 = -220, the same factor as at 120, so
  // the growth has ended.
  for (const auto& [num, speed] : {std::pair{0, 60.f}, {13, -120.f}, {30, 72.5f}, {120, 110.f}, {999, -220.f}}) {
    EXPECT_FLOAT_EQ(ProgramFor(presets, num)[0].speed, speed) << num;
  }
}

TEST_F(SpinnerTest, EasesFromStepToStepAndStaysInAnEndlessOne) {
  const auto wheel = Node::Create("wheel")->Add<Wheel>();
  // A step of 0 seconds has no end.
  wheel->curProgram = {{2, 100}, {0, -100}};
  wheel->ResetProgram();
  for (const auto& [seconds, speed] : {std::pair{0.5, 50.f}, {1.0, 100.f}, {1.0, 0.f}, {10.0, -100.f}}) {
    RunSeconds(seconds);
    EXPECT_NEAR(wheel->curSpeed, speed, 4);
  }
}

}  // namespace
}  // namespace minigames
