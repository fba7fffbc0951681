#include "minigames/flipper/input.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/widget.hpp"
#include "minigames/flipper/model.hpp"

namespace flipper {

// ---- Joystick

void Joystick::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (panel) panel->ignoresPointer = !isEnabled;
  if (!isEnabled && isPressed_) {
    isPressed_ = false;
    Reset();
  }
}

void Joystick::Reset() {
  stickOffset = toPosition = {};
  if (root) root->node->SetActive(false);
  if (stick) stick->node->SetLocalPosition({});
  if (stretch) {
    stretch->node->SetLocalPosition({});
    stretch->size = {30, 30};
    stretch->node->SetLocalRotation(Quat());
  }
}

void Joystick::SetPressed(bool isPressed) {
  isPressed_ = isPressed;
  if (root) root->node->SetActive(isPressed);
}

void Joystick::OnPress(const PointerEvent& event) {
  if (!isEnabled_ || isPressed_) return;
  finger_ = event.finger;
  SetPressed(true);
  if (root && camera) {
    const Vec3 ball = camera->WorldToScreenPoint(Core::M().pointStartBall);
    root->node->SetPosition(ScreenToUI(Vec2(ball)));
  }
  SetStick(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (isEnabled_ && isPressed_ && event.finger == finger_) SetStick(event.position);
}

void Joystick::OnRelease(const PointerEvent& event) {
  if (!isEnabled_ || !isPressed_ || event.finger != finger_) return;
  SetStick(event.position);
  SentDataJoystick();
  SetPressed(false);
  Reset();
}

void Joystick::SentDataJoystick() { eventJoystick.Raise(toPosition, std::min(Length(stickOffset) / dragRadius, 1.f)); }

Vec2 Joystick::Coordinates() const {
  const Vec2 p = stick ? Vec2(stick->node->LocalPosition()) : stickOffset;
  if (Length(p) < dragRadius) return p / dragRadius;
  return Length(p) > 0.00001f ? Normalized(p) : Vec2();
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
  touchInput = (dragInput - prevDelta) / std::max(Time::Delta(), 1e-4f);
  prevDelta = dragInput;
  EventLook(touchInput);
}

void LookPad::OnPress(const PointerEvent& event) {
  if (!isEnabled_) return;
  isPressed = true;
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

Vec2 Joystick::GetJoystickOffset(Vec2 screenPoint) const {
  const Vec2 offset = root ? screenPoint - UIToScreen(root->node->Position()) : Vec2();
  return Length(offset) > dragRadius ? Normalized(offset) * dragRadius : offset;
}

void Joystick::SetStick(Vec2 screenPoint) {
  const Vec2 offset = GetJoystickOffset(screenPoint);
  stickOffset = offset;
  toPosition = Length(offset) > 0.00001f ? Normalized(offset) : Vec2();
  if (stick) stick->node->SetLocalPosition({offset, 0});
  if (stretch) {
    stretch->node->SetLocalPosition({offset * 0.5f, 0});
    stretch->size = {30, 30 + Length(offset)};
    const float angle = Length(toPosition) > 0 ? (std::atan2(-toPosition.x, toPosition.y) * kRadToDeg) : 0;
    stretch->node->SetLocalRotation(Euler({0, 0, angle}));
  }
}

// ---- Touch

void Touch::SetEnabled(bool isEnabled) {
  if (panel) panel->ignoresPointer = !isEnabled;
  Reset();
  isEnabled_ = isEnabled;
}

void Touch::Reset() {
  pointsLeft.clear();
  pointsRight.clear();
  CheckListAll();
}

SideScreen Touch::CheckSideScreen(Vec2 screenPoint) {
  return screenPoint.x >= kScreenSize.x / 2 ? SideScreen::Right : SideScreen::Left;
}

void Touch::OnPress(const PointerEvent& event) {
  if (!isEnabled_) return;
  const int id = event.finger;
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

void Touch::DeleteIDTouch(int id) {
  if (const auto left = std::ranges::find(pointsLeft, id); left != pointsLeft.end()) {
    pointsLeft.erase(left);
  } else if (const auto right = std::ranges::find(pointsRight, id); right != pointsRight.end()) {
    pointsRight.erase(right);
  }
}

void Touch::CheckListRight() {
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
  lastState = current;
  state_ = state;
}

void InputControl::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (joystick) joystick->SetEnabled(isEnabled);
  if (touch) touch->SetEnabled(isEnabled);
}

void InputControl::Reset() {
  if (joystick) joystick->Reset();
  if (touch) touch->Reset();
}

void InputControl::ClickButton(ButtonCustomNew& button) {
  if (!isBlockButtons) eventClickButton.Raise(&button);
}

}  // namespace flipper
