/*
 * Lets a finger turn the head and brings the head back after release. RotatorConnectedBone notes
 * the pose at the press and works out each new rotation from it, while its events tell listeners
 * when turning starts and stops. MoverToStartTransform stays idle during a touch and afterwards
 * eases the bone to the local pose it had at Start.
 */
#include "toys/ice_stretch_fluid/stretch/rig/head.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/slime_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/touch_point.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"

namespace VudurizavOzivuz::BodyShaping {
namespace {

using Zib::StretchGame;

constexpr float waitStopDragTime = 0.1f;
constexpr float kStillDegrees = 0.4f;

Quat Blend(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way round. The sum is no longer of unit length, hence the normalize.
  const Quat near = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(from * (1 - Clamp01(t)) + near * Clamp01(t));
}

}  // namespace

void RotatorConnectedBone::OnCreate() {
  for (const Handle<Node>& freezer : freezersRotationScenodes) AddFreezerRotation(freezer->Get<IFreezerRotation>());
}

void RotatorConnectedBone::Start() { mainCamera = GameCamera(); }

void RotatorConnectedBone::AddFreezerRotation(Handle<IFreezerRotation> freezer) {
  if (freezer && std::ranges::count(freezerRotations, freezer) == 0) freezerRotations.push_back(freezer);
}

void RotatorConnectedBone::OnMouseDown() {
  isPressed = StretchGame::canMoveModel && mainCamera;
  if (isPressed) SaveDataWhenMouseDown();
}

void RotatorConnectedBone::SaveDataWhenMouseDown() {
  mouseDownRotation = node->Rotation();
  startMousePos = TouchInWorld(*mainCamera, Input::PointerPosition(), *node);
  mouseDownPosition = node->Position();
}

void RotatorConnectedBone::OnMouseDrag() {
  if (!isPressed || !StretchGame::canMoveModel) return;
  // Compares the rotation with that of the previous drag call, before this call turns the bone.
  // Start is sent on each call that finds a turn, and end on each call once 0.1 s has passed
  // without one, so listeners must bear repeats.
  if (Angle(node->Rotation(), std::exchange(previousRotation, node->Rotation())) > kStillDegrees) {
    waitStopDragSpandedTime = 0;
    OnStartRotate();
  } else if ((waitStopDragSpandedTime += Time::Delta()) >= waitStopDragTime) {
    OnEndRotate();
  }
  // One active freezer is enough to stop the turning, such as the body being carried.
  if (std::ranges::none_of(freezerRotations, [](const auto& freezer) { return freezer && freezer->Freezing(); })) {
    Rotate();
  }
}

void RotatorConnectedBone::OnMouseUp() {
  isPressed = false;
  OnEndRotate();
}

void RotatorConnectedBone::Rotate() {
  const Vec3 pointer = TouchInWorld(*mainCamera, Input::PointerPosition(), *node);
  // The angle runs from the press to now, not from frame to frame, so errors don't add up: a
  // quarter circle around the bone gives a quarter turn from mouseDownRotation.
  const float swept = SignedAngle(startMousePos - mouseDownPosition, pointer - mouseDownPosition);
  node->SetRotation(AngleAxis(swept, rotatingAxis) * mouseDownRotation);
}

void MoverToStartTransform::OnEnable() {
  // The event is static and outlives this component, so OnDisable has to take the handler off
  // again.
  StretchGame::OnModelReset.Add(this, &MoverToStartTransform::ResetHeadRotation);
}

void MoverToStartTransform::OnDisable() {
  StretchGame::OnModelReset.Remove(this, &MoverToStartTransform::ResetHeadRotation);
}

void MoverToStartTransform::Start() {
  startLocalPosition = node->LocalPosition();
  startLocalRotation = node->LocalRotation();
}

void MoverToStartTransform::OnMouseDown() {
  if (StretchGame::canMoveModel) isTouched = true;
}

void MoverToStartTransform::Update() {
  if (isTouched) return;
  using Settings = SlimeSettingsContainer;
  const Quat now = node->LocalRotation();
  const float away = Distance(node->LocalPosition(), startLocalPosition);
  // The curve sets how far to aim, and speed and time how much of that to do now: a curve value of
  // 0.5, a speed of 2 and a frame of 0.05 s close about 0.5 * 0.1, or 5 percent, of the turn left.
  const Quat aim = Blend(now, startLocalRotation, Settings::RotationChangeCurve().Evaluate(away));
  node->SetLocalRotation(Blend(now, aim, Time::Delta() * Settings::SpeedRotate()));
  node->SetLocalPosition(Lerp(node->LocalPosition(), startLocalPosition, Time::Delta() * Settings::SpeedMove()));
}

}  // namespace VudurizavOzivuz::BodyShaping
