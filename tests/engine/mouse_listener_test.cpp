/*
 * Checks the order in which a node's mouse callbacks arrive when pointer input is fed in through
 * Input::Feed. A recorder appends a word per callback to a string, and the fixture puts it on a
 * target at the origin, ten units in front of a camera. The tests move or press the pointer, let
 * frames run and compare the whole string, so a missing, extra or misplaced callback fails them.
 */
#include "engine/physics/mouse_listener.hpp"

#include "engine/input/input.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

struct MouseRecorder : Component, MouseListener {
  std::string heard;

  void OnMouseEnter() override { heard += "enter "; }
  void OnMouseExit() override { heard += "exit "; }
  void OnMouseDown() override { heard += "down "; }
  void OnMouseDrag() override { heard += "drag "; }
  void OnMouseClick() override { heard += "click "; }
  void OnMouseUp() override { heard += "up "; }
};

constexpr Vec2 kMiddle{360, 640}, kCorner{10, 10};

class MouseListenerTest : public EngineTest {
 protected:
  MouseListenerTest() {
    root->AddChild("camera", {0, 0, -10})->Add<Camera>();
    // Parks the pointer off the target, so that the move to the middle yields an "enter".
    Input::Feed::Hover(kCorner);
  }

  Handle<Node> root = Node::Create("root");
  Handle<Node> target = root->AddChild("target");
  Handle<MouseRecorder> recorder = target->Add<MouseRecorder>();
};

TEST_F(MouseListenerTest, PressStaysWithItsNodeUntilTheLift) {
  target->Add<SphereCollider>();
  Input::Feed::FingerDown(0, kMiddle);
  RunFrames();
  Input::Feed::FingerMove(0, kCorner);
  RunFrames();
  Input::Feed::FingerUp(0);
  RunFrames(2);
  // There is no "click", because the finger lifts away from the node it pressed.
  EXPECT_EQ(recorder->heard, "enter down exit drag up ");
}

TEST_F(MouseListenerTest, TapReachesAFlatColliderUnlessSomethingCoversIt) {
  target->Add<BoxCollider2D>();
  Tap(kMiddle);
  EXPECT_EQ(std::exchange(recorder->heard, ""), "enter down click up ");

  // At z -2 the wall stands between the camera at -10 and the target at 0.
  const auto wall = root->AddChild("wall", {0, 0, -2})->Add<BoxCollider>();
  Tap(kMiddle);
  EXPECT_EQ(std::exchange(recorder->heard, ""), "exit ");

  wall->SetEnabled(false);
  const auto ui = root->AddChild("ui");
  ui->Add<UIRoot>();
  ui->AddChild("cover")->Add<Widget>([](Widget& widget) { widget.size = {100, 100}, widget.takesPointer = true; });
  Tap(kMiddle);
  EXPECT_EQ(recorder->heard, "");
}

}  // namespace
}  // namespace engine
