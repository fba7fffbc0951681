/*
 * Moves the ball by letting it chase an unseen point, targetPosition, which travels along the road
 * as a child of the current piece. Update steps the point, the ball and the camera; once
 * curPartProgress reaches 1 it ends the piece and asks the controller for the next. Pieces that
 * launch a super jump wait for their squash instead, until TweenSuperJumpEnd. For a new level,
 * PreInit frees the point from the old road before Init takes the first pieces of the new one.
 */
#include "minigames/runners/slime_road/slime_road_ball.hpp"

#include "economy/shop/sfg_shop_info.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/contact_shadow.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/templates.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tween.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/runners/road/ball_looks.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_fly_trail.hpp"
#include "minigames/runners/slime_road/slime_road_part.hpp"
#include "shell/vibration/vibration.hpp"

namespace slime_road {
namespace {

using State = SlimeRoad_Controller_State;

constexpr const char* kLastModelKey = "SlimeRoad_Ball_LastModel";
constexpr const char* kStoredBallKey = "SlimeRoad_Shop_Balls_CurrentItemNum";
// Hops a second: 2.5 makes a hop last 0.4 seconds, 1.8 about 0.56.
constexpr float kHopRate = 2.5f, kEndHopRate = 1.8f;
constexpr float kSinkHeight = 0.15f, kSinkSpeed = 3;
constexpr float kModelTurn = 3;
constexpr float kCameraBehind = 0.7f, kCameraPitch = 17;
constexpr float kBlotRay = 2, kBlotLift = 0.005f, kBlotScale = 0.2f;

}  // namespace

// ---- Looks

void SlimeRoad_Ball::ChangeModel(int index) {
  const Handle<Node> model = runners::WearLook(models, modelsNames, kModelsFolder, modelsParent, index);
  if (!model) return;
  mr = runners::BallRendererOf(model);
  Store::SetInt(kLastModelKey, index);
  SetColor(color_);
}

void SlimeRoad_Ball::SetColor(Color color) {
  color_ = color;
  if (!paint_) paint_ = Material::Lit(color, 0.75f);
  paint_->SetColor(color);
  if (mr) mr->SetMaterial(paint_);
  if (particleHit) particleHit->startColor = color;
  if (const auto trail = SlimeRoad_ParticleFly::Instance) trail->color = color;
}

MaterialPtr SlimeRoad_Ball::BallMaterial() const { return paint_; }

void SlimeRoad_Ball::ModelSetActive(bool isActive) { modelsParent->SetActive(isActive); }

SlimeRoad_Controller_State SlimeRoad_Ball::state() const {
  // Without a controller the ball counts as S0_None, in which Update does nothing.
  const auto controller = SlimeRoad_Controller::Instance;
  return controller ? controller->state : State::S0_None;
}

// ---- Starting

void SlimeRoad_Ball::Start() { ChangeModel(Store::GetInt(kStoredBallKey, 0)); }

void SlimeRoad_Ball::PreInit() {
  // Off the old road's piece, so that the point does not go with it.
  targetPosition->SetParent(node->Parent());
  targetPosition->SetPosition({});
  targetPosition->SetLocalRotation({});
  node->SetPosition({});
  superJumpPart_ = {};
}

void SlimeRoad_Ball::Init() {
  jumpProgress = 0;
  const auto controller = SlimeRoad_Controller::Instance;
  NextPart(controller->BallNeedNextPart({}));
  // Goes three pieces on, so the ball starts on the fourth with road behind it; the three are
  // marked to go. A shorter road ends the walk early.
  for (int i = 0; i < 3 && curPart; ++i) {
    curPart->isNeedDestroy = true;
    NextPart(controller->BallNeedNextPart(curPart));
  }
  if (curPart) {
    targetPosition->SetLocalPosition({0, 0, 0});
    targetPosition->SetLocalRotation({});
    node->SetPosition(targetPosition->Position());
    modelsParent->SetRotation(curPart->node->Rotation());
  }
  MoveCamera(0, true);
  if (particleHit) particleHit->Clear();
  ModelSetActive(true);
  // A level started over in the middle of a squash stands round again.
  for (const auto& squash : {tweenScale, tweenScaleSuperJump, tweenScaleSuperJump_Reverse}) {
    if (squash) squash->SetEnabled(false);
  }
  if (tweenScale) tweenScale->SetProgress(1);
  jit_vec_copy = jit_vec;
  DestroyBlots();
}

// ---- Hopping

void SlimeRoad_Ball::NextPart(Handle<SlimeRoad_Part> part) {
  // Read before curPart changes. After a flight the full jumpProgress makes the next hopping step
  // land at once, unless the new piece has isStartJump, which sets it back to 0.
  const bool wasEndOfFlight = curPart && curPart->type == SlimeRoad_Part_Type::EndFly;
  if (!part) {
    DetachTarget();
    curPart = {};
    return;
  }
  if (wasEndOfFlight) jumpProgress = 1;
  curPart = part;
  // Before the ring is judged: a missed ring in the air ends the flight by filling this piece's progress.
  curPartProgress = 0;
  if (part->isStartJump) jumpProgress = 0;
  part->StartPart();
  // Checked again, as StartPart may have led to the piece being cleared.
  if (!curPart) return;
  targetPosition->SetParent(part->node);
  const Vec3 local = targetPosition->LocalPosition();
  // A small step past the seam is dropped, so errors do not add up from piece to piece; a larger
  // gap is left as it is.
  if (local.z >= -1 && local.z <= 1) targetPosition->SetLocalPosition({local.x, local.y, 0});
}

void SlimeRoad_Ball::DetachTarget() {
  if (targetPosition->Parent() != node->Parent()) targetPosition->SetParent(node->Parent());
}

void SlimeRoad_Ball::Update() {
  const State now = state();
  if (now == State::S0_None || now == State::S6_End) return;
  const float dt = Time::Delta();
  Move(dt);
  MoveCamera(dt, false);
  if (state() == State::S6_End || !curPart || curPartProgress < 1) {
    if (!curPart && state() == State::S1_Jumping) NextPart(SlimeRoad_Controller::Instance->BallNeedNextPart({}));
    return;
  }
  const bool isSuperJump =
      curPart->type == SlimeRoad_Part_Type::JumpToFly || curPart->type == SlimeRoad_Part_Type::JumpToTarget;
  if (isSuperJump) {
    // Holds the piece open while the ball squashes: with no speed and progress at -100, the piece
    // does not count as finished until TweenSuperJumpEnd takes over.
    curPart->partSpeedProgress = 0;
    curPartProgress = -100;
    if (tweenScale) tweenScale->SetEnabled(false);
    superJumpPart_ = curPart;
    if (tweenScaleSuperJump) tweenScaleSuperJump->Restart();
    return;
  }
  curPart->EndPart();
  NextPart(SlimeRoad_Controller::Instance->BallNeedNextPart(curPart));
}

void SlimeRoad_Ball::TweenSuperJumpEnd() {
  // Only the jump that this squash began: a level started over meanwhile has a road of its own.
  const Handle<SlimeRoad_Part> part = std::exchange(superJumpPart_, {});
  if (!part || part != curPart || state() != State::S1_Jumping) return;
  if (tweenScaleSuperJump_Reverse) tweenScaleSuperJump_Reverse->Restart();
  if (part->type == SlimeRoad_Part_Type::JumpToTarget) DetachTarget();
  part->EndPart();
  // EndPart may have begun the flight into the target, which has no next piece.
  if (state() == State::S5_JumpInTarget) return;
  NextPart(SlimeRoad_Controller::Instance->BallNeedNextPart(curPart));
}

void SlimeRoad_Ball::Move(float dt) {
  const State now = state();
  const auto controller = SlimeRoad_Controller::Instance;
  const float steering = controller->currentRotationValue;
  if (now == State::S5_JumpInTarget) {
    // Free flight: jit_vec_copy is the velocity, and its y falls by 1 a second. Init restores it
    // from jit_vec.
    targetPosition->Translate(jit_vec_copy * dt);
    jit_vec_copy += Vec3(0, -1, 0) * dt;
  } else if (curPart) {
    curPartProgress += dt * curPart->partSpeedProgress;
    Vec3 local = targetPosition->LocalPosition();
    if (now == State::S1_Jumping) {
      if (curPart->type == SlimeRoad_Part_Type::StartJump) {
        // Coming down onto a start piece: from a height of 0.75 it takes 0.2 seconds to reach
        // 0.15. Then the piece itself turns into a Basic one, and hopping starts in the next step
        // with jumpProgress at 0.
        if (local.y > kSinkHeight) {
          local = {steering * maxMoveX, local.y - kSinkSpeed * dt, local.z};
          jumpProgress = 0;
        } else {
          curPart->type = SlimeRoad_Part_Type::Basic;
          ParticleFlySetActive(false);
        }
      } else if (curPart->type == SlimeRoad_Part_Type::Basic) {
        jumpProgress += kHopRate * dt;
        local = {steering * maxMoveX, JumpCurve(std::min(jumpProgress, 1.f)) * jumpHeight, local.z};
      } else {
        // On other pieces the hop is slower and x is left alone, so steering has no effect.
        jumpProgress += kEndHopRate * dt;
        local = {local.x, JumpCurve(std::min(jumpProgress, 1.f)) * jumpHeight, local.z};
      }
    } else if (now == State::S3_Fly) {
      local.x = steering * maxMoveX;
      if (local.y < kSinkHeight) local.y += kSinkSpeed * dt;
    }
    targetPosition->SetLocalPosition(local);
    // Comes after the height is set, because the blot is placed from where the point is now.
    if (now == State::S1_Jumping && jumpProgress >= 1) Land();
    targetPosition->SetRotation(curPart->node->Rotation());
    modelsParent->SetRotation(Slerp(modelsParent->Rotation(), curPart->node->Rotation(), kModelTurn * dt));
    // The same fraction that curPartProgress gained, in units of length: at speed 5, length 2 and
    // a dt of 0.02, progress gains 0.1 and the point moves 0.2. So progress 1 means one piece's
    // length travelled.
    targetPosition->Translate(targetPosition->Forward() * (dt * curPart->partSpeedProgress * curPart->partLength));
  }
  // The clamp keeps a long frame from throwing the ball past its point.
  node->SetPosition(node->Position() + (targetPosition->Position() - node->Position()) * Clamp01(dt * followSpeed));
  if (shadow) {
    shadow->SetEnabled(curPart && now != State::S5_JumpInTarget);
    if (curPart) shadow->groundY = curPart->node->TransformPoint({0, 0, targetPosition->LocalPosition().z}).y;
  }
}

void SlimeRoad_Ball::Land() {
  jumpProgress = 0;
  if (tweenScale && !(tweenScaleSuperJump && tweenScaleSuperJump->IsEnabled())) tweenScale->Restart();
  if (jumpSound) jumpSound->Play();
  InstantiateBlot();
  if (particleHit) {
    particleHit->node->SetPosition(node->Position());
    particleHit->Play();
  }
  ParticleFlySetActive(false);
  // Every landing is felt, as the slime road has always done, whatever the vibration switch says.
  shell::Vibration::Vibrate(timeVibrationMS, shell::VibrateAmplitude::Short);
}

void SlimeRoad_Ball::InstantiateBlot() {
  if (!blotProtoform || !curPart) return;
  if (!blotsParent) blotsParent = node->Parent()->AddChild("BlotsParent");
  // Down from over the chased point onto the piece it is on: the road's top is the piece's plane.
  const Vec3 local = curPart->node->InverseTransformPoint(targetPosition->Position() + kUp);
  // The probe starts 1 above the point and reaches 2 down: over a level piece at height 0, a point
  // up to 1 high leaves a blot and a higher one none.
  if (local.y < 0 || local.y > kBlotRay) return;
  const Vec3 hit = curPart->node->TransformPoint({local.x, 0, local.z});
  const Vec3 normal = curPart->node->Up();
  const Handle<minigames::Blot> blot =
      Instantiate(blotProtoform, hit + normal * kBlotLift, curPart->node->Rotation(), blotsParent);
  blot->node->SetLocalScale(kBlotScale);
  blot->ChangeColor(color_);
  blots.push_back(blot->node);
  // Blots may have gone by themselves, and their empty handles would pile up.
  std::erase_if(blots, [](const Handle<Node>& made) { return !made; });
}

void SlimeRoad_Ball::DestroyBlots() {
  for (const auto& blot : blots) {
    if (blot) blot->Destroy();
  }
  blots.clear();
}

void SlimeRoad_Ball::ParticleFlySetActive(bool isActive) {
  isParticleFly = isActive;
  if (const auto trail = SlimeRoad_ParticleFly::Instance) {
    trail->ParticleFlySetActive(isActive, state() == State::S5_JumpInTarget);
  }
}

// ---- The camera

void SlimeRoad_Ball::MoveCamera(float dt, bool isSnap) {
  if (!ballCamera) return;
  if (curPart) {
    // Finds the point on the piece's centre line level with the ball: on the piece, x and y are
    // set to 0 and z is kept. The camera's aim thus ignores steering and hops. Keeping the local
    // pose on the way in is enough, since it is overwritten at once.
    targetPosition2->SetParent(curPart->node, Node::Keep::LocalPose);
    targetPosition2->SetPosition(targetPosition->Position());
    const Vec3 local = targetPosition2->LocalPosition();
    targetPosition2->SetLocalPosition({0, 0, local.z});
    targetPosition2->SetLocalRotation({});
    const Vec3 centre = targetPosition2->Position();
    const Vec3 forward = targetPosition2->Forward();
    targetPosition2->SetParent(node->Parent());
    // The step back leaves out the slope; the camera's height comes from cameraPos instead.
    Vec3 place = centre - Vec3(forward.x, 0, forward.z) * kCameraBehind;
    place.y = (isSnap ? curPart->node->Position().y : centre.y) + cameraPos.y;
    ballCameraTargetPosition->SetPosition(place);
    ballCameraTargetPosition->LookAt(centre);
  }
  const Handle<Node> eye = ballCamera->node;
  if (isSnap) {
    // At once, with the piece's roll, which eases away as the camera follows.
    eye->SetPosition(ballCameraTargetPosition->Position());
    const float roll = curPart ? curPart->node->EulerAngles().z : ballCameraTargetPosition->EulerAngles().z;
    eye->SetEulerAngles({kCameraPitch, ballCameraTargetPosition->EulerAngles().y, roll});
    return;
  }
  eye->SetRotation(Slerp(eye->Rotation(), ballCameraTargetPosition->Rotation(), Clamp01(dt)));
  const Vec3 angles = eye->EulerAngles();
  // Set after the blend, which would otherwise carry over the target's own pitch.
  eye->SetEulerAngles({kCameraPitch, angles.y, angles.z});
  const Vec3 gap = ballCameraTargetPosition->Position() - eye->Position();
  // Each axis closes its own share of the gap, at most the whole: a speed of 5 at a dt of 0.02
  // closes a tenth.
  eye->SetPosition(eye->Position() + gap * glm::min(cameraFollowSpeeds * dt, Vec3(1)));
}

}  // namespace slime_road
