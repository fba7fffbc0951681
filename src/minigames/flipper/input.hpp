// Touch input: a drag from the ball launches it, and a held half of the screen raises that side's flippers.
#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/sequence.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {
class Camera;
class Panel;
class UISprite;
class Widget;
}  // namespace engine

namespace flipper {

using namespace engine;

class ButtonCustomNew;

enum class TypeStateInput { None = 0, StartBall = 1, PlayGame = 2, MakeOneTouch = 3 };
enum class SideScreen { None = 0, Left = 1, Right = 2 };
enum class TouchState { TouchIn = 0, TouchOut = 1 };

// The launch panel: a rubber band from the ball to the finger. It fades in while pressed and out on the release.
class Joystick : public Component, public PointerHandler {
 public:
  static constexpr float kFadeInSeconds = 0.6f, kFadeOutSeconds = 0.2f;

  Event<Vec2, float> eventJoystick;  // unit direction from the ball to the knob, and its length over dragRadius
  Handle<UISprite> stick;            // the knob under the finger
  Handle<UISprite> stretch;          // the band between the root and the knob
  float dragRadius = 140;
  Handle<Widget> area;        // the whole screen, which takes the presses
  Handle<Widget> root;        // the band's anchor, put on the ball at each press; the knob and band lie below it
  Handle<Panel> canvasGroup;  // fades the root and all below it. The area lies outside it, since a widget faded
                              // out takes no pointer.
  Handle<Camera> camera;      // the board's
  Vec3 globalStickPos;        // the pointer's last place in the screen's world
  Vec2 stickOffset;
  Sequence seq;  // the running fade
  Vec2 toPosition;
  float angleToPosition = 0;  // the band's last turn, in degrees

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  bool IsPressed() const { return isPressed_; }
  void Reset();
  // The knob's place in the unit disc. Nothing in the game reads it.
  Vec2 Coordinates() const;

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  bool KeepsDrag() const override { return true; }

 private:
  void SetPressed(bool isPressed);
  void SetStick(const PointerEvent& event);
  // The knob's offset from the root, no further than dragRadius; the knob is put there.
  Vec2 GetJoystickOffset(const PointerEvent& event);
  void SentDataJoystick();
  bool isEnabled_ = false;
  bool isPressed_ = false;
  int finger_ = -1;  // the one that pulls the band: no other moves it or launches
};

// The flipper panel: which halves of the screen some finger holds.
class Touch : public Component, public PointerHandler {
 public:
  Event<SideScreen, TouchState> eventTouch;
  Handle<Widget> panel;
  std::vector<int> pointsLeft, pointsRight;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  void Reset();
  static SideScreen CheckSideScreen(Vec2 screenPoint);
  // Both halves are told after every event, the right first, changed or not.
  void CheckListRight();
  void CheckListLeft();
  void CheckListAll();
  void DeleteIDTouch(int id);
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  bool KeepsDrag() const override { return true; }

 private:
  bool isEnabled_ = false;
};

// A pad that tells how fast a finger drags over it. No scene holds one.
class LookPad : public Component, public PointerHandler {
 public:
  Event<Vec2> eventLook;
  Event<> eventTrigger;
  Vec2 touchInput;  // the last velocity, in pixels a second
  Vec2 prevDelta, dragInput;
  bool isPressed = false;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  void Reset();
  void UpdateCustom();
  void EventLook(Vec2 velocity) { eventLook.Raise(velocity); }

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool KeepsDrag() const override { return true; }

 private:
  bool isEnabled_ = false;
};

// Switches the panels with the phase of play and relays them, and the window buttons unless they are blocked.
class InputControl : public Component {
 public:
  Handle<Joystick> joystick;
  Handle<Touch> touch;
  bool isBlockButtons = false;
  TypeStateInput lastState = TypeStateInput::None;
  Event<Vec2, float> eventJoystick;
  Event<SideScreen, TouchState> eventTouch;
  Event<ButtonCustomNew*> eventClickButton;

  TypeStateInput State() const { return state_; }
  void SetState(TypeStateInput state);
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);  // both panels
  void Reset();                     // both panels
  void ClickButton(ButtonCustomNew& button);

  void Start() override;

 private:
  TypeStateInput state_ = TypeStateInput::None;
  bool isEnabled_ = false;
};

}  // namespace flipper
