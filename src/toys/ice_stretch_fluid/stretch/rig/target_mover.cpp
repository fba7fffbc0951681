/*
 * Lets fingers pull limbs and sends them back on release. TargetMoverSelector finds the mover
 * under a new finger and passes it that finger's drags and its end. The mover shifts its target by
 * the finger's path since the press, and after release eases it home in Update. It also tells the
 * target when the pulling and returning sounds should start and end.
 */
#include "toys/ice_stretch_fluid/stretch/rig/target_mover.hpp"

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_input.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/slime_settings_container.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/target_for_bones.hpp"
#include "toys/ice_stretch_fluid/stretch/rig/touch_point.hpp"
#include "toys/ice_stretch_fluid/stretch/screens/stretch_game.hpp"

namespace VudurizavOzivuz::BoneMoving {
namespace {

constexpr float waitStopDragTime = 0.1f;
constexpr float waitTimeWithoutDrag = 0.2f;
constexpr float kStillPixels = 1;
constexpr float kRestDistance = 0.04f;

}  // namespace

void TargetMover::OnCreate() { mainCamera = GameCamera(); }

void TargetMover::OnTouchDown(Vec2 point) {
  isTouching = true;
  SaveDataWhenMouseDown(point);
  target->StartMove();
  // A limb caught on its way back stops where it is, and its return sound ends.
  FinishGoBack();
}

void TargetMover::SaveDataWhenMouseDown(Vec2 point) {
  startMousePos = TouchInWorld(*mainCamera, point, *node);
  mouseDownTargetPos = target->node->Position();
}

void TargetMover::OnTouchDrag(Vec2 point) {
  touchPos = point;
  checkEndSound = true;
  waitTimeWithoutDragSpanded = 0;
  const Vec2 pulled = TouchInWorld(*mainCamera, point, *node) - startMousePos;
  // Only x and y follow the finger, so the pull itself doesn't change the target's depth.
  target->MoveByPos(mouseDownTargetPos + Vec3(pulled, 0));
}

void TargetMover::OnTouchUp() {
  isTouching = false;
  StartGoBack();
  target->EndMove();
  target->EndMoveSound();
}

void TargetMover::StartGoBack() {
  // While this is set, Update carries the target home.
  dontFreeze = true;
  target->StartMoveBack();
}

void TargetMover::FinishGoBack() {
  dontFreeze = false;
  target->EndMoveBack();
}

void TargetMover::Update() {
  if (isTouching) CheckDragSound();
  if (!dontFreeze) return;
  // A speed of 2 and a frame of 0.05 s close a tenth of the gap; at a speed of 0 the limb stays
  // stretched.
  const float share = Time::Delta() * SlimeSettingsContainer::SpeedMove();
  target->MoveBackByLocalPos(Lerp(target->node->LocalPosition(), target->startLocalPos, share));
  // Each step covers only a share of what is left, so arrival is judged by a small distance rather
  // than by equality.
  if (Distance(target->startLocalPos, target->node->LocalPosition()) < kRestDistance) FinishGoBack();
}

void TargetMover::CheckDragSound() {
  // Drags come only when a finger moves, so frames without one are let pass for 0.2 s. After that
  // the unchanged position counts as still, and 0.1 s more ends the sound.
  if (!std::exchange(checkEndSound, false) && waitTimeWithoutDragSpanded < waitTimeWithoutDrag) {
    waitTimeWithoutDragSpanded += Time::Delta();
    return;
  }
  if (Distance(touchPos, std::exchange(previousTouchPos, touchPos)) > kStillPixels) {
    waitStopDragSpandedTime = 0;
    target->StartMoveSound();
  } else if ((waitStopDragSpandedTime += Time::Delta()) >= waitStopDragTime) {
    target->EndMoveSound();
  }
}

void TargetMoverSelector::Start() { camera = GameCamera(); }

Handle<TargetMover> TargetMoverSelector::MoverUnder(Vec2 point) const {
  const RaycastHit hit = Physics::Raycast(camera->ScreenPointToRay(point));
  return hit ? hit.collider->node->Get<TargetMover>() : nullptr;
}

void TargetMoverSelector::Update() {
  for (const Finger& finger : Input::Fingers()) {
    // Each finger has its own entry, so several limbs can be pulled at once.
    Handle<TargetMover>& mover = moversOfTouchesIdenifiers[finger.id];
    const bool canMove = Zib::StretchGame::canMoveModel;
    if (!finger.IsDown()) {
      // Also when it is cancelled, or a window is open: else the limb would stay with a finger that is gone.
      if (mover) std::exchange(mover, {})->OnTouchUp();
    } else if (canMove && finger.phase == FingerPhase::Began && !UIInput::HasTaken(finger.id)) {
      // Only a finger's first contact can catch a limb; one that lands beside them all catches
      // nothing, even if it slides onto one later.
      if ((mover = MoverUnder(finger.position))) mover->OnTouchDown(finger.position);
    } else if (canMove && finger.phase == FingerPhase::Moved && mover) {
      mover->OnTouchDrag(finger.position);
    }
  }
}

}  // namespace VudurizavOzivuz::BoneMoving
