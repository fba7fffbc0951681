/*
 * Decides when a held press becomes a carry, and moves the body for as long as it lasts. The
 * activator times the press and sends OnStartMove and OnEndMove; the mover answers them by noting
 * where body and pointer were, and its Update does the moving. Both obey
 * StretchGame::canMoveModel.
 */
#include "toys/ice_stretch_fluid/stretch/rig/body_mover.hpp"

#include <cmath>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/touch_point.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"

namespace VudurizavOzivuz::BodyMoving {

constexpr float kHomingRate = 14;  // per second: most of the way home in a sixth of a second

using Zib::StretchGame;

void BodyMovingActivator::WaitAnew() {
  startMousePos = Input::PointerPosition();
  spendTime = 0;
}

void BodyMovingActivator::OnMouseDown() {
  countTime = StretchGame::canMoveModel;
  WaitAnew();
}

void BodyMovingActivator::OnMouseDrag() {
  // Straying 2 pixels, by default, from where the wait began restarts it there, so a finger that
  // turns the head doesn't pick the body up.
  if (!activated && Distance(Input::PointerPosition(), startMousePos) >= maxMouseMovingDistanceToActivate) WaitAnew();
}

void BodyMovingActivator::OnMouseUp() {
  countTime = false;
  if (std::exchange(activated, false)) OnEndMove();
}

void BodyMovingActivator::Update() {
  if (!countTime) return;
  // The frame that fills the wait only adds its time; the move starts in the next one.
  if (spendTime < waitTime) {
    spendTime += Time::Delta();
  } else if (!std::exchange(activated, true)) {
    OnStartMove();
  }
}

void BodyMover::Start() {
  mainCamera = GameCamera();
  const Vec2 home = mainCamera->WorldToScreenPoint(cachedPos);
  const auto inWorld = [&](Vec2 offset) { return TouchInWorld(*mainCamera, home + offset, *movingBody); };
  // The corners are sorted by axis because std::clamp needs its low bound no higher than its high
  // one.
  reachLow = glm::min(inWorld(reach.Min()), inWorld(reach.Max()));
  reachHigh = glm::max(inWorld(reach.Min()), inWorld(reach.Max()));
}

Vec3 BodyMover::Framed(Vec3 place) const {
  return {std::clamp(place.x, reachLow.x, reachHigh.x), std::clamp(place.y, reachLow.y, reachHigh.y), place.z};
}

void BodyMover::SetMovingActivator(Handle<BodyMovingActivator> activator) {
  // Removed first, so that choosing the same model again doesn't subscribe twice.
  activator->OnStartMove.Remove(this, &BodyMover::StartMove);
  activator->OnStartMove.Add(this, &BodyMover::StartMove);
  activator->OnEndMove.Remove(this, &BodyMover::EndMove);
  activator->OnEndMove.Add(this, &BodyMover::EndMove);
  movingActivator = activator;
}

Vec3 BodyMover::Pointer() const { return TouchInWorld(*mainCamera, Input::PointerPosition(), *node); }

void BodyMover::StartMove() {
  canMove = true;
  mouseDownMovingBodyPos = movingBody->Position();
  startMousePos = Pointer();
}

void BodyMover::EndMove() {
  canMove = false;
  // The dropped place is kept without the extra offset, which AddingPos then fades out.
  mouseDownMovingBodyPos = Framed(mouseDownMovingBodyPos + Pointer() - startMousePos);
}

Vec3 BodyMover::AddingPos() {
  addingPosDelta = Clamp01(addingPosDelta + (canMove ? addingPosSpeed : -addingPosSpeed) * Time::Delta());
  return addingPos * addingPosDelta;
}

void BodyMover::Update() {
  if (!StretchGame::canMoveModel) return;
  const Vec3 carried = canMove ? Pointer() - startMousePos : Vec3();
  const Vec3 goal = Framed(mouseDownMovingBodyPos + carried) + AddingPos();
  // A carried toy stays under the finger; one that is sent home glides there.
  const float share = canMove ? 1 : 1 - std::exp(-kHomingRate * Time::Delta());
  // A frame of 0.05 s covers 1 - exp(-0.7), about half of the way home; two of 0.025 s cover just
  // as much, so the glide doesn't depend on the frame rate.
  movingBody->SetPosition(Lerp(movingBody->Position(), goal, share));
}

}  // namespace VudurizavOzivuz::BodyMoving
