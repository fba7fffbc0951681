/*
 * Moves a target point along the road pieces and lets the ball, its camera and its shadow follow
 * it. During a run, Update first moves the point as the controller's state demands, then the
 * camera and shadow that read it, and last passes from a finished piece to the next. While
 * rolling, the point is a child of the current piece, so its local z is the distance along that
 * piece. For a new level, PreInit must run before the road is built and Init after it, since Init
 * asks the controller for pieces at once.
 */
#include "minigames/runners/color_road/sr_ball.hpp"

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
#include "hub/gifts/gift_window_events.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_part.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"
#include "minigames/runners/road/ball_looks.hpp"
#include "shell/vibration/vibration.hpp"

namespace color_road {
namespace {

constexpr const char* kLastModelKey = "SR_Ball_LastModel";
constexpr float kModelTurn = 3;
constexpr float kCameraFollow = 7;
constexpr float kLookAbove = 0.25f;
constexpr int64_t kJumpVibrationMS = 80;

}  // namespace

// ---- Looks

void SR_Ball::ChangeModel(int index) {
  const Handle<Node> model = runners::WearLook(models, modelsNames, kModelsFolder, modelsParent, index);
  // Without a node the old renderer and the stored index both stay.
  if (!model) return;
  mr = runners::BallRendererOf(model);
  Store::SetInt(kLastModelKey, index);
  // A look chosen in the shop wears the ball's colour at once.
  ChangeColor(color);
}

void SR_Ball::ChangeColor(runners::SR_RoadGenerator_Colors newColor) {
  // Kept even when there is no generator yet, so that a later CurrentColor can still answer with
  // it.
  color = newColor;
  const auto generator = SR_RoadGenerator::Instance;
  if (!generator) return;
  const MaterialPtr& material = generator->GetMaterialColor(color);
  if (mr) mr->SetMaterial(material);
  const Color paint = material->GetColor();
  if (particleHit) particleHit->startColor = paint;
  if (trail) trail->startColor = paint.WithAlpha(0.5f);
}

Color SR_Ball::CurrentColor() const {
  const auto generator = SR_RoadGenerator::Instance;
  return generator ? generator->GetMaterialColor(color)->GetColor() : kWhite;
}

void SR_Ball::ModelSetActive(bool isActive) { modelsParent->SetActive(isActive); }

// ---- Starting

void SR_Ball::Start() {
  const auto controller = SR_Controller::Instance;
  const std::string key = economy::SelectedItemKey(controller ? controller->kShopPrefix : "", "Balls");
  ChangeModel(Store::GetInt(key, 0));
}

void SR_Ball::OnEnable() {
  hub::GiftWindow::OnGetGiftOpen.Add(this, &SR_Ball::OnGetGiftOpen);
  hub::GiftWindow::OnGetGiftClose.Add(this, &SR_Ball::OnGetGiftClose);
}

void SR_Ball::OnDisable() {
  hub::GiftWindow::OnGetGiftOpen.RemoveAll(this);
  hub::GiftWindow::OnGetGiftClose.RemoveAll(this);
  if (soundBallMove) soundBallMove->Stop();
}

SR_Controller_State SR_Ball::state() const {
  const auto controller = SR_Controller::Instance;
  return controller ? controller->state : SR_Controller_State::S0_None;
}

void SR_Ball::PreInit() {
  targetPosition->SetParent(node->Parent());
  targetPosition->SetPosition({});
  targetPosition->SetLocalRotation({});
  // The controller lays the road from the ball's position, so the ball has to be back at the
  // origin by then.
  node->SetPosition({});
}

void SR_Ball::Init() {
  isVibration = Store::GetInt("Vibration_isOn", 1) == 1;
  tempSpeed = 1;
  jumpProgress = 0;
  const auto controller = SR_Controller::Instance;
  NextPart(controller->BallNeedNextPart({}));
  // Steps over up to three pieces and marks them for removal, so on a long enough road the ball
  // starts on the fourth, with some road behind it.
  for (int i = 0; i < 3 && curPart; ++i) {
    curPart->isNeedDestroy = true;
    NextPart(controller->BallNeedNextPart(curPart));
  }
  if (curPart) {
    // The ball begins on its point, and the camera behind it.
    Vec3 local = targetPosition->LocalPosition();
    local.x = ballOffset.x;
    local.y = ballOffset.y;
    targetPosition->SetLocalPosition(local);
    targetPosition->SetLocalRotation({});
    node->SetPosition(targetPosition->Position());
    modelsParent->SetRotation(curPart->node->Rotation());
  }
  MoveCamera(0, true);
  if (particleHit) particleHit->Clear();
  ModelSetActive(true);
  // The flight wears its velocity down, so each attempt starts from a fresh copy.
  jit_vec_copy = jit_vec;
  if (trail) trail->Clear();
}

// ---- Rolling

void SR_Ball::NextPart(Handle<SR_Part> part) {
  if (!part) {
    DetachTarget();
    curPart = {};
    return;
  }
  curPart = part;
  part->StartPart();
  if (!curPart) return;  // the run has ended in it
  targetPosition->SetParent(part->node);
  curPartProgress = 0;
  Vec3 local = targetPosition->LocalPosition();
  // The point keeps its place in the world when it changes parent, so z holds what it overshot or
  // fell short by. Up to one unit is dropped, to start z and curPartProgress together at 0; a
  // larger gap is kept.
  if (local.z >= -1 && local.z <= 1) targetPosition->SetLocalPosition({local.x, local.y, 0});
  const bool isJump = part->type == SR_Part_Type::JumpToNext || part->type == SR_Part_Type::JumpToTarget;
  if (isJump && isVibration) shell::Vibration::Vibrate(kJumpVibrationMS, shell::VibrateAmplitude::Short);
}

void SR_Ball::DetachTarget() {
  if (targetPosition->Parent() != node->Parent()) targetPosition->SetParent(node->Parent());
}

void SR_Ball::Update() {
  UpdateSound();
  const SR_Controller_State now = state();
  if (now == SR_Controller_State::S0_None || now == SR_Controller_State::S6_End) return;
  const float dt = Time::Delta();
  Move(dt);
  MoveCamera(dt, false);
  PlaceShadow();
  // Move can enter a new piece, and that can end the run, so the state is read again.
  if (state() == SR_Controller_State::S6_End) return;

  const auto controller = SR_Controller::Instance;
  if (curPart && curPartProgress >= 1) {
    if (curPart->type == SR_Part_Type::JumpToNext || curPart->type == SR_Part_Type::JumpToTarget) {
      // A jump piece does not hand over here: curPart stays set, and in S4_JumpToNext it is Move
      // that takes the next piece once jumpProgress is full.
      curPartProgress = 0;
      if (curPart->type == SR_Part_Type::JumpToTarget) DetachTarget();
      curPart->EndPart();
      return;
    }
    curPart->EndPart();
    // With no piece left this clears curPart, and the branch below asks again from the start in a
    // later frame.
    NextPart(controller->BallNeedNextPart(curPart));
  } else if (!curPart && state() == SR_Controller_State::S1_Jumping) {
    NextPart(controller->BallNeedNextPart({}));
  }
}

void SR_Ball::UpdateSound() {
  const bool isRolling = curPart && state() == SR_Controller_State::S1_Jumping && curPart->type == SR_Part_Type::Basic;
  const bool isHopping = tweenPosition_miniJump && tweenPosition_miniJump->IsEnabled();
  if (soundBallMove && !soundPaused) {
    // A hop silences the rolling but leaves the trail on, which looks only at isRolling.
    const bool shouldPlay = isRolling && !isHopping;
    if (shouldPlay && !soundBallMove->IsPlaying()) soundBallMove->Play();
    if (!shouldPlay && soundBallMove->IsPlaying()) soundBallMove->Stop();
  }
  if (trail) trail->emitting = isRolling;
}

void SR_Ball::Move(float dt) {
  const SR_Controller_State now = state();
  const auto controller = SR_Controller::Instance;
  const float steering = controller->currentRotationValue;
  if (now == SR_Controller_State::S5_JumpInTarget) {
    targetPosition->Translate(jit_vec_copy * dt);
    // jit_vec_copy is a velocity whose y falls by 1 each second: a y of 2 reaches 0 after two
    // seconds.
    jit_vec_copy += Vec3(0, -1, 0) * dt;
  } else if (curPart) {
    const float speed = tempSpeed * curPart->partSpeedProgress;
    // Progress and z grow by the same step, so progress 1 matches partLength. At a speed of 2 on a
    // piece 10 long, 0.1 seconds add 0.2 to the progress and 2 to z.
    curPartProgress += dt * speed;
    if (now == SR_Controller_State::S1_Jumping) {
      const float z = targetPosition->LocalPosition().z + dt * speed * curPart->partLength;
      targetPosition->SetLocalPosition({steering * maxMoveX + ballOffset.x, ballOffset.y, z});
    } else if (now == SR_Controller_State::S4_JumpToNext) {
      const Vec3 piece = curPart->node->Position();
      // Only z carries over from the last frame; x comes from the steering and y from the curve,
      // both measured from the piece being left. With height 2 and endHeight -1, the curve gives
      // 1.5 at half progress and -1 at the end.
      const float z = targetPosition->Position().z - piece.z;
      targetPosition->SetPosition(piece + ballOffset + Vec3(steering * maxMoveX, jumpCurve(jumpProgress), z) +
                                  kForward * (dt * jumpVector.z * jumpSpeed));
      // The factor ends the flight a little early: with a jumpVector.z of 11 the point has gone
      // forward about 10 when the progress reaches 1.
      jumpProgress += dt * jumpSpeed * 1.1f;
      if (jumpProgress >= 1) {
        jumpProgress = 0;
        curPartProgress = 0;
        NextPart(controller->BallNeedNextPart(curPart));
        // Starting the piece may have changed the state, for instance to the end of the run, and
        // that must not be overwritten.
        if (controller->state == SR_Controller_State::S4_JumpToNext)
          controller->state = SR_Controller_State::S1_Jumping;
      }
    }
    // NextPart above may have cleared curPart.
    if (curPart) {
      targetPosition->SetRotation(curPart->node->Rotation());
      modelsParent->SetRotation(Slerp(modelsParent->Rotation(), curPart->node->Rotation(), dt * kModelTurn));
    }
  }
  // The share of the gap closed in one frame is capped at 1, so a long frame lands on the point
  // instead of shooting past it.
  node->SetPosition(node->Position() + (targetPosition->Position() - node->Position()) * Clamp01(dt * followSpeed));
}

void SR_Ball::MoveCamera(float dt, bool isSnap) {
  const auto path = SR_CameraMoveController::Instance;
  if (!ballCamera || !path) return;
  if (curPart) {
    // Taking the piece as parent turns its centre line into local x = 0, so steering does not sway
    // the camera.
    targetPosition2->SetParent(curPart->node, Node::Keep::LocalPose);
    targetPosition2->SetPosition(targetPosition->Position());
    Vec3 local = targetPosition2->LocalPosition();
    local.x = 0;
    // On a JumpToNext piece y is kept, so the camera rises and falls with the jump.
    if (curPart->type != SR_Part_Type::JumpToNext) {
      local.y = 0;
      targetPosition2->SetLocalRotation({});
    }
    targetPosition2->SetLocalPosition(local);
    const Vec3 centre = targetPosition2->Position();
    // Taken off the piece again, so that it does not depend on the piece's life.
    targetPosition2->SetParent(node->Parent());
    ballCameraTargetPosition->SetPosition(path->path.GetCameraPosition(centre));
    ballCameraTargetPosition->LookAt(centre + kUp * kLookAbove);
  }
  const Handle<Node> eye = ballCamera->node;
  if (isSnap) {
    eye->SetPosition(ballCameraTargetPosition->Position());
    eye->SetRotation(ballCameraTargetPosition->Rotation());
    return;
  }
  eye->SetRotation(Slerp(eye->Rotation(), ballCameraTargetPosition->Rotation(), dt * kCameraFollow));
  eye->SetPosition(eye->Position() +
                   (ballCameraTargetPosition->Position() - eye->Position()) * Clamp01(dt * kCameraFollow));
}

void SR_Ball::PlaceShadow() {
  if (!shadow) return;
  // The road under the ball, wherever it winds; none in the air between roads.
  const bool isOnRoad = curPart && state() == SR_Controller_State::S1_Jumping;
  shadow->SetEnabled(isOnRoad);
  // Uses the centre of the piece at the ball's z, so the shadow follows slopes and ignores
  // steering.
  if (isOnRoad) shadow->groundY = curPart->node->TransformPoint({0, 0, targetPosition->LocalPosition().z}).y;
}

}  // namespace color_road
