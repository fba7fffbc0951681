/*
 * Turns pointer events into a launch direction with a strength, and into a held or free state for
 * each half of the screen. Joystick follows one finger and reports once, on its release, while
 * Touch sorts any number of fingers into two lists and reports both halves after each event.
 * InputControl passes their events on as its own, and its SetState decides which of the two panels
 * listens in each phase of play. The panels drop pointer events while disabled. LookPad works
 * apart from these and turns a drag into a velocity.
 */
#include "minigames/flipper/input.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/motion.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/widget.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {

// ---- Joystick

void Joystick::SetEnabled(bool isEnabled) {
  if (canvasGroup) {
    canvasGroup->interactable = isEnabled;
    canvasGroup->blocksPointer = isEnabled;
  }
  if (area) area->ignoresPointer = !isEnabled;
  isEnabled_ = isEnabled;
  // A press that the panel is switched off under would never hear its release, and its band would stay on the
  // screen: it ends here as a release does, but launches nothing.
  if (!isEnabled && isPressed_) SetPressed(false);
}

// Puts the band back to rest: unseen, knob on the root, and the stretch at its smallest size of 30
// by 30. It doesn't touch isPressed_, which belongs to SetPressed.
void Joystick::Reset() {
  seq.Kill();
  if (canvasGroup) canvasGroup->alpha = 0;
  globalStickPos = {};
  stickOffset = {};
  if (stick) stick->node->SetLocalPosition({});
  if (root) root->node->SetLocalPosition({});
  if (stretch) {
    stretch->node->SetLocalPosition({});
    stretch->size = {30, 30};
    stretch->node->SetLocalRotation(Quat());
  }
}

void Joystick::SetPressed(bool isPressed) {
  isPressed_ = isPressed;
  // Stopping the last fade also drops the Reset at its end. Otherwise a quick new press would have
  // its knob sent home in mid-drag.
  seq.Kill();
  if (!canvasGroup) {
    // With no panel to fade there is no sequence to wait for, so the band is reset at once.
    if (!isPressed) Reset();
    return;
  }
  const Callback<float> setAlpha{canvasGroup, [](Panel& group, float alpha) { group.alpha = alpha; }};
  // Each fade starts from the present alpha, so a press during a fade out doesn't make the band
  // blink.
  const float alpha = canvasGroup->alpha;
  if (isPressed) {
    seq = Animate(ValueTo(canvasGroup, alpha, 1, kFadeInSeconds, setAlpha, Ease::OutCirc));
  } else {
    seq = Sequence(this)
              .Then(ValueTo(canvasGroup, alpha, 0, kFadeOutSeconds, setAlpha, Ease::InCirc))
              .Call({this, &Joystick::Reset});
  }
}

void Joystick::OnPress(const PointerEvent& event) {
  // While one finger pulls the band, a press by another is ignored and can't take it over.
  if (!isEnabled_ || isPressed_) return;
  finger_ = event.finger;
  SetPressed(true);
  globalStickPos = ScreenToUI(event.position);
  // The band is anchored at the ball wherever the finger comes down.
  if (root && camera) {
    const Vec3 ball = camera->WorldToScreenPoint(Core::M().pointStartBall);
    root->node->SetPosition(ScreenToUI(Vec2(ball)));
  }
  // Must follow the move of the root, because the knob's offset is measured from there.
  SetStick(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (isEnabled_ && isPressed_ && event.finger == finger_) SetStick(event);
}

// The pointer is dragged to where it lifts before it lifts, so the knob already stands there.
void Joystick::OnRelease(const PointerEvent& event) {
  if (!isEnabled_ || !isPressed_ || event.finger != finger_) return;
  // The data goes out before the press ends, since the reset puts the knob back to zero, and
  // without a canvasGroup it does so at once.
  SentDataJoystick();
  SetPressed(false);
}

void Joystick::SentDataJoystick() {
  const float length = stick ? Length(Vec2(stick->node->LocalPosition())) : Length(stickOffset);
  // With a dragRadius of 140, a knob 70 away gives a strength of 0.5. The cap at 1 absorbs
  // rounding when the knob is held at the rim. A tap without a pull is still reported, with a zero
  // direction and strength 0.
  eventJoystick.Raise(toPosition, std::min(length / dragRadius, 1.f));
}

Vec2 Joystick::Coordinates() const {
  const Vec2 p = stick ? Vec2(stick->node->LocalPosition()) : stickOffset;
  // Inside the radius the place is scaled: (70, 0) of 140 becomes (0.5, 0). From the rim outwards
  // only the direction is left, with length 1.
  if (Length(p) < dragRadius) return p / dragRadius;
  return Length(p) > 0.00001f ? Normalized(p) : Vec2();
}

Vec2 Joystick::GetJoystickOffset(const PointerEvent& event) {
  globalStickPos = ScreenToUI(event.position);
  if (!stick) {
    const Vec2 p = root ? Vec2(globalStickPos - root->node->Position()) : Vec2();
    return Length(p) > dragRadius ? Normalized(p) * dragRadius : p;
  }
  // The knob is placed in the screen's world and read back in local units, so the limit below is
  // measured in the root's own space. With a radius of 140, a pull to (210, 0) comes back as (140,
  // 0).
  stick->node->SetPosition(globalStickPos);
  Vec2 p = stick->node->LocalPosition();
  if (Length(p) > dragRadius) {
    p = Length(p) > 0.00001f ? Normalized(p) * dragRadius : Vec2();
    stick->node->SetLocalPosition({p, 0});
  }
  return p;
}

void Joystick::SetStick(const PointerEvent& event) {
  const Vec2 offset = GetJoystickOffset(event);
  stickOffset = offset;
  toPosition = Length(offset) > 0.00001f ? Normalized(offset) : Vec2();
  if (!stretch) return;
  // The band is centred halfway between root and knob and lengthened by the distance. For an
  // offset of (0, -100) its centre is (0, -50) and its height 130.
  stretch->node->SetLocalPosition({offset * 0.5f, 0});
  stretch->size = {30, 30 + Length(offset)};
  // Turned by the step that brings its up axis round to point from the knob back to the root.
  const Vec2 up = stretch->node->Up();
  // The angle is measured from where the band points now, so repeated drags correct it and don't
  // add up. Without a direction it isn't turned at all.
  angleToPosition = Length(up) > 0 && Length(toPosition) > 0 ? SignedAngle(up, -toPosition) : 0;
  stretch->node->Rotate({0, 0, angleToPosition});
}

void LookPad::SetEnabled(bool isEnabled) {
  Reset();
  isEnabled_ = isEnabled;
}

void LookPad::Reset() {
  touchInput = prevDelta = dragInput = {};
  isPressed = false;
}

void LookPad::UpdateCustom() {
  if (!isEnabled_) return;
  // Pixels moved over the frame's time: 10 pixels in 0.02 s give 500 a second. The lower limit on
  // the time keeps a frame of zero length from dividing by zero.
  touchInput = (dragInput - prevDelta) / std::max(Time::Delta(), 1e-4f);
  prevDelta = dragInput;
  EventLook(touchInput);
}

void LookPad::OnPress(const PointerEvent& event) {
  if (!isEnabled_) return;
  isPressed = true;
  // Both points start at the finger, so the first drag measures only its own movement and not a
  // leap from zero.
  prevDelta = dragInput = event.position;
}

void LookPad::OnDrag(const PointerEvent& event) {
  if (!isEnabled_ || !isPressed) return;
  dragInput = event.position;
  UpdateCustom();
}

void LookPad::OnDragEnd(const PointerEvent&) {
  if (isEnabled_ && isPressed) Reset();
}

// ---- Touch

void Touch::SetEnabled(bool isEnabled) {
  if (panel) panel->ignoresPointer = !isEnabled;
  // Clearing the lists raises TouchOut for both halves, so nothing stays held when the panel is
  // switched off. A finger that is still down afterwards counts again only after a new press,
  // because OnDrag moves only fingers already listed.
  Reset();
  isEnabled_ = isEnabled;
}

void Touch::Reset() {
  pointsLeft.clear();
  pointsRight.clear();
  CheckListAll();
}

SideScreen Touch::CheckSideScreen(Vec2 screenPoint) {
  // The middle belongs to the right: on a screen 1000 wide, x = 500 is Right and 499 is Left.
  return screenPoint.x >= kScreenSize.x / 2 ? SideScreen::Right : SideScreen::Left;
}

void Touch::OnPress(const PointerEvent& event) {
  if (!isEnabled_) return;
  const int id = event.finger;
  // A finger is in one list at most. OnDrag and DeleteIDTouch rely on this, as they stop at the
  // first match.
  if (std::ranges::find(pointsLeft, id) == pointsLeft.end() &&
      std::ranges::find(pointsRight, id) == pointsRight.end()) {
    (CheckSideScreen(event.position) == SideScreen::Right ? pointsRight : pointsLeft).push_back(id);
  }
  CheckListAll();
}

void Touch::OnDrag(const PointerEvent& event) {
  if (!isEnabled_) return;
  const int id = event.finger;
  const SideScreen side = CheckSideScreen(event.position);
  // A finger that slides over the middle changes lists, which lets go of one half and holds the
  // other without a lift.
  if (const auto left = std::ranges::find(pointsLeft, id); left != pointsLeft.end() && side == SideScreen::Right) {
    pointsLeft.erase(left);
    pointsRight.push_back(id);
  } else if (const auto right = std::ranges::find(pointsRight, id);
             right != pointsRight.end() && side == SideScreen::Left) {
    pointsRight.erase(right);
    pointsLeft.push_back(id);
  }
  CheckListAll();
}

void Touch::OnDragEnd(const PointerEvent& event) {
  if (!isEnabled_) return;
  DeleteIDTouch(event.finger);
  CheckListAll();
}

void Touch::OnRelease(const PointerEvent& event) {
  if (!isEnabled_) return;
  DeleteIDTouch(event.finger);
  CheckListAll();
}

// An unknown finger is no error: when both the end of a drag and the release report the same one,
// the second finds nothing to remove.
void Touch::DeleteIDTouch(int id) {
  if (const auto left = std::ranges::find(pointsLeft, id); left != pointsLeft.end()) {
    pointsLeft.erase(left);
  } else if (const auto right = std::ranges::find(pointsRight, id); right != pointsRight.end()) {
    pointsRight.erase(right);
  }
}

void Touch::CheckListRight() {
  // A half stays held as long as one finger is left on it, so lifting one of two raises TouchIn
  // again.
  eventTouch.Raise(SideScreen::Right, pointsRight.empty() ? TouchState::TouchOut : TouchState::TouchIn);
}

void Touch::CheckListLeft() {
  eventTouch.Raise(SideScreen::Left, pointsLeft.empty() ? TouchState::TouchOut : TouchState::TouchIn);
}

void Touch::CheckListAll() {
  CheckListRight();
  CheckListLeft();
}

// ---- InputControl

void InputControl::Start() {
  if (joystick)
    joystick->eventJoystick.Add(this, [](InputControl& self, Vec2 d, float k) { self.eventJoystick.Raise(d, k); });
  if (touch) {
    touch->eventTouch.Add(
        this, [](InputControl& self, SideScreen side, TouchState state) { self.eventTouch.Raise(side, state); });
  }
}

// Panels change only on the steps named here: None to StartBall, StartBall to PlayGame, PlayGame
// to MakeOneTouch, and anything to None. Another step is recorded but switches no panel, so a new
// launch after PlayGame has to pass through None first.
void InputControl::SetState(TypeStateInput state) {
  using enum TypeStateInput;
  const TypeStateInput current = state_;
  if (state == StartBall && current == None) {
    touch->SetEnabled(false);
    joystick->SetEnabled(true);
  } else if (state == PlayGame && current == StartBall) {
    joystick->SetEnabled(false);
    touch->SetEnabled(true);
  } else if ((state == MakeOneTouch && current == PlayGame) || state == None) {
    joystick->SetEnabled(false);
    touch->SetEnabled(false);
  }
  // The state is written after the panels are switched, so a listener that hears TouchOut from
  // that switch still reads the old state.
  lastState = current;
  state_ = state;
}

void InputControl::SetEnabled(bool isEnabled) {
  // Both panels are switched together whatever the phase, and the state isn't changed.
  isEnabled_ = isEnabled;
  if (joystick) joystick->SetEnabled(isEnabled);
  if (touch) touch->SetEnabled(isEnabled);
}

void InputControl::Reset() {
  if (joystick) joystick->Reset();
  if (touch) touch->Reset();
}

void InputControl::ClickButton(ButtonCustomNew& button) {
  // A click while buttons are blocked is dropped, not kept for later.
  if (!isBlockButtons) eventClickButton.Raise(&button);
}

}  // namespace flipper
