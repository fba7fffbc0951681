#include "minigames/common/sideways_drag.hpp"

#include "engine/input/input.hpp"
#include "support/engine_test.hpp"

namespace minigames {
namespace {

using namespace engine;

class SidewaysDragTest : public EngineTest {
 protected:
  // What a finger steers over some moves of its, each in a frame of `frame` seconds.
  float Steered(float frame, const std::vector<float>& moves) {
    SidewaysDrag drag{.rotateSpeed = 300, .maxRotateSpeed = 9};
    Vec2 at{360, 300};
    Input::Feed::FingerDown(0, at);
    RunFrames();
    float steered = drag.Step(frame);  // a finger's first frame has nothing to go by
    for (const float move : moves) {
      at.x += move;
      Input::Feed::FingerMove(0, at);
      RunFrames();
      steered += drag.Step(frame);
    }
    Input::Feed::FingerUp(0);
    RunFrames();
    return steered;
  }
};

TEST_F(SidewaysDragTest, AMovementSteersAsFarAtAnyFrameRateAndAFlickNoFasterThanTheLimit) {
  for (const float frame : {1.f / 60, 1.f / 30, 1.f / 20}) {
    // 72 pixels, a tenth of the screen, in six moves.
    EXPECT_NEAR(Steered(frame, std::vector<float>(6, 12)), 0.1f * 300 / 60, 1e-4f) << frame;
    EXPECT_NEAR(Steered(frame, std::vector<float>(6, -12)), -0.1f * 300 / 60, 1e-4f) << frame;
    // Half the screen in one frame goes at the limit a second, for the frame's time.
    EXPECT_NEAR(Steered(frame, {360}), 9 * frame, 1e-4f) << frame;
  }
}

}  // namespace
}  // namespace minigames
