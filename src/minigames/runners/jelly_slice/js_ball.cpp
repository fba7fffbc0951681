/*
 * Moves the ball along a chain of road parts, one fixed step at a time. Progress along the current
 * part gives a target point, the ball eases toward it, the camera eases after the ball, and the
 * backdrop follows the camera's turn, so these steps must run in that order. A finished part is
 * swapped for the next one from JS_Controller, whose state decides between rolling, flying and
 * standing still. The main model's material is the source of the glow colour that the other
 * effects share.
 */
#include "minigames/runners/jelly_slice/js_ball.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "minigames/runners/jelly_slice/js_rules.hpp"
#include "minigames/runners/road/ring_effects.hpp"
#include "shell/vibration/vibration.hpp"
#include "shell/vibration/vibration_controller.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

constexpr float kCameraLookLift = 0.025f;
constexpr float kModelTurn = 3;

}  // namespace

void JS_Ball::Start() {
  // A stored look beyond the list, such as the -1 of an emptied slot, is the first.
  ChangeModel(rules::ValidIndex(Store::GetInt(kLookKey, 0), static_cast<int>(models.size())));
}

// Hides every look before showing one. A bad index logs an error, shows the first look and leaves
// the stored choice as it was.
void JS_Ball::ChangeModel(int index) {
  for (const auto& look : models) {
    if (look) look->SetActive(false);
  }
  if (mainModel) mr = mainModel->Get<MeshRenderer>();
  if (index < 0 || index >= static_cast<int>(models.size())) {
    Log::Error("_index >= models.Length");
    if (!models.empty() && models.front()) models.front()->SetActive(true);
    return;
  }
  const Handle<Node> look = models[static_cast<size_t>(index)];
  look->SetActive(true);
  mr2 = look->GetInChildren<MeshRenderer>();
  if (mr2 && mr2->SharedMaterial(0)) mr2->SharedMaterial(0)->SetColor("_OutlineColor", GetColor());
  Store::SetInt(kLookKey, index);
}

// Scales the glow so its brightest channel is 1: (0.2, 0.4, 0.1) gives (0.5, 1, 0.25). White
// stands in when there is no material, or when the glow is black and the division would be by
// zero.
Color JS_Ball::GetColor() const {
  if (!mr || !mr->SharedMaterial(0)) return {1, 1, 1, 1};
  const Color glow = mr->SharedMaterial(0)->GetColor(runners::SR_MaterialEmission::kProperty);
  const float most = std::max({glow.r, glow.g, glow.b});
  if (most <= 0) return {1, 1, 1, 1};
  return {glow.r / most, glow.g / most, glow.b / most, 1};
}

void JS_Ball::ModelSetActive(bool isActive) {
  if (modelsParent) modelsParent->SetActive(isActive);
}

void JS_Ball::ResetTweenRot() {
  if (!tweenPosition_miniRotate) return;
  tweenPosition_miniRotate->from = tweenPosition_miniRotate->node->LocalEulerAngles();
  tweenPosition_miniRotate->to = {};
  tweenPosition_miniRotate->Restart();
}

// The first threshold reached from the top wins: 0.06 passes 0.05 and gives 1.0015. Below 0.01,
// negatives included, the factor is 1.
float JS_Ball::CorrectSpeed(float delta) {
  if (delta >= 0.1f) return 1.0025f;
  if (delta >= 0.075f) return 1.002f;
  if (delta >= 0.05f) return 1.0015f;
  if (delta >= 0.025f) return 1.001f;
  if (delta >= 0.01f) return 1.0005f;
  return 1;
}

JS_Controller_State JS_Ball::state() const {
  return JS_Controller::Instance ? JS_Controller::Instance->state : State::S0_None;
}

void JS_Ball::PreInit() {
  node->SetPosition({});
  curPart = {};
  curPartProgress = 0;
  targetLocalZ_ = 0;
  jumpProgress = 0;
}

void JS_Ball::PublicVibrate(long milliseconds) const {
  if (isVibration) shell::Vibration::Vibrate(milliseconds, shell::VibrateAmplitude::Short);
}

void JS_Ball::Init() {
  isVibration = Store::GetInt(shell::VibrationController::kKey, 1) == 1;
  tempSpeed = 1;
  JS_Controller& game = *JS_Controller::Instance;
  curPart = game.BallNeedNextPart({});
  // The run starts on the third part.
  for (int i = 0; i < 2 && curPart; ++i) {
    curPart->isNeedDestroy = true;
    curPart = game.BallNeedNextPart(curPart);
  }
  curPartProgress = 0;
  targetLocalZ_ = 0;
  jumpProgress = 0;
  if (curPart) {
    node->SetPosition(TargetOnPart());
    node->SetRotation(curPart->node->Rotation());
    if (modelsParent) modelsParent->SetRotation(curPart->node->Rotation());
  }
  // A step of 1 saturates both easing factors, so the camera jumps to its place instead of gliding
  // there. The ball must be placed first, as the camera's target is worked out from its position.
  UpdateCamera(1);
  if (ballCamera) {
    ballCamera->node->SetPosition(ballCameraTargetPosition->Position());
    ballCamera->node->SetRotation(ballCameraTargetPosition->Rotation());
  }
  if (particleHit) particleHit->Clear();
  ModelSetActive(true);
  if (trail) trail->Clear();
  ChangeColor(color);
}

// A flip adds a full 360 degrees about x to the present angles and takes as long as the hop, so
// the model ends it turned as it began.
void JS_Ball::Hop(float height, float seconds, bool isFlip) {
  if (tweenPosition_miniJump) {
    tweenPosition_miniJump->to = {0, height, 0};
    tweenPosition_miniJump->duration = seconds;
    tweenPosition_miniJump->Restart();
  }
  if (isFlip && tweenPosition_miniRotate) {
    const Vec3 angles = tweenPosition_miniRotate->node->LocalEulerAngles();
    tweenPosition_miniRotate->from = angles;
    tweenPosition_miniRotate->to = angles + Vec3(360, 0, 0);
    tweenPosition_miniRotate->duration = seconds;
    tweenPosition_miniRotate->Restart();
  }
}

// The material goes on first, since GetColor derives the glow for particles, outline and trail
// from it. If the generator has none for this colour, the old material and its glow stay.
void JS_Ball::ChangeColor(int newColor) {
  color = newColor;
  if (const auto generator = JS_RoadGenerator::Instance; generator && mr) {
    if (const MaterialPtr material = generator->GetMaterialColor(color)) mr->SetMaterial(material);
  }
  const Color glow = GetColor();
  if (particleHit) particleHit->startColor = glow;
  if (mr2 && mr2->SharedMaterial(0)) mr2->SharedMaterial(0)->SetColor("_OutlineColor", glow);
  if (trail) trail->startColor = glow;
  for (size_t i = 0; i < halos.size(); ++i) {
    if (halos[i]) halos[i]->SetActive(static_cast<int>(i) == color);
  }
}

// A null part still becomes the current one: UpdateMove then holds the target where it was.
void JS_Ball::NextPart(Handle<JS_Part> part) {
  curPart = part;
  curPartProgress = 0;
  targetLocalZ_ = 0;
  if (!part) return;
  part->StartPart();
  if (part->type == JS_Part_Type::JumpToNext || part->type == JS_Part_Type::JumpToTarget) PublicVibrate(20);
}

// Needs a current part. Steering slides the target sideways, and the part's rotation turns the
// offsets with the road.
Vec3 JS_Ball::TargetOnPart() const {
  const JS_Controller& game = *JS_Controller::Instance;
  const Vec3 local{game.currentRotationValue * maxMoveX + ballOffset.x, ballOffset.y, targetLocalZ_ + ballOffset.z};
  return curPart->node->Position() + curPart->node->Rotation() * local;
}

void JS_Ball::FixedUpdate() {
  JS_Controller& game = *JS_Controller::Instance;
  const State state = game.state;
  // It rolls along plain parts only, and not in the air of a hop.
  const bool isHopping = tweenPosition_miniJump && tweenPosition_miniJump->IsEnabled();
  const bool isRolling = curPart && state == State::S1_Jumping && curPart->type == JS_Part_Type::Basic && !isHopping;
  // Sound and trail are settled before the early return below, so both also stop in S0_None and
  // S6_End.
  if (soundBallMove) {
    if (isRolling && !soundBallMove->IsPlaying()) soundBallMove->Play();
    if (!isRolling && soundBallMove->IsPlaying()) soundBallMove->Stop();
  }
  if (trail) {
    trail->emitting = curPart && (state == State::S1_Jumping || state == State::S4_JumpToNext) &&
                      (curPart->type == JS_Part_Type::Basic || curPart->type == JS_Part_Type::JumpToNext);
  }
  if (state == State::S0_None || state == State::S6_End) return;

  const float dt = Time::FixedStep();
  UpdateMove(dt);
  UpdateCamera(dt);
  UpdateBG(dt);
  if (!curPart || curPartProgress < 1 || game.state == State::S6_End) return;
  if (curPart->type == JS_Part_Type::JumpToNext || curPart->type == JS_Part_Type::JumpToTarget) {
    if (state == State::S4_JumpToNext) return;  // flying already
    // The jump part stays current, because the flight is measured from its pose; UpdateMove takes
    // the next part on landing.
    curPartProgress = 0;
    curPart->EndPart();
    jumpStartZ_ = targetLocalZ_;
    return;
  }
  const Handle<JS_Part> ended = curPart;
  ended->EndPart();
  // NextPart starts from zero, so any progress beyond 1 is dropped.
  NextPart(game.BallNeedNextPart(ended));
}

void JS_Ball::UpdateMove(float dt) {
  JS_Controller& game = *JS_Controller::Instance;
  Vec3 target = targetPosition->Position();
  if (game.state == State::S4_JumpToNext && curPart) {
    // The flight: a curve over the gap between two roads, steered as on the road.
    jumpProgress += dt * jumpSpeed * 1.1f;
    targetLocalZ_ += dt * jumpVector.z * jumpSpeed;
    target = curPart->node->Position() +
             curPart->node->Rotation() * Vec3(game.currentRotationValue * maxMoveX, 0, targetLocalZ_) +
             Vec3(0, ballOffset.y + jumpCurve.Evaluate(std::min(jumpProgress, 1.f)), 0);
    if (jumpProgress >= 1) {
      jumpProgress = 0;
      const Handle<JS_Part> jumper = curPart;
      NextPart(game.BallNeedNextPart(jumper));
      // Skipped if starting the new part has already chosen another state.
      if (game.state == State::S4_JumpToNext) game.ChangeState(State::S1_Jumping);
    }
  } else if (curPart) {
    // Progress is a fraction of the part, so z grows by that fraction of its length: with
    // tempSpeed 1, partSpeedProgress 2, partLength 0.5 and a 0.02 s step, progress gains 0.04 and
    // z 0.02.
    const float advance = tempSpeed * dt * curPart->partSpeedProgress;
    curPartProgress += advance;
    targetLocalZ_ += advance * curPart->partLength;
    target = TargetOnPart();
  }
  targetPosition->SetPosition(target);
  if (curPart && modelsParent) {
    modelsParent->SetRotation(glm::slerp(modelsParent->Rotation(), curPart->node->Rotation(), dt * kModelTurn));
  }
  // Closes a share of the gap each step; the cap at 1 keeps a large followSpeed from overshooting
  // the target.
  node->SetPosition(node->Position() + (target - node->Position()) * std::min(dt * followSpeed, 1.f));
}

void JS_Ball::UpdateCamera(float dt) {
  if (!ballCameraTargetPosition) return;
  Vec3 follow = node->Position();
  Quat turn = curPart ? curPart->node->Rotation() : Quat(1, 0, 0, 0);
  if (curPart) {
    // The camera keeps to the road's middle.
    const Vec3 local = curPart->node->InverseTransformPoint(follow);
    follow = curPart->node->TransformPoint({0, local.y, local.z});
  }
  if (targetPosition2) {
    targetPosition2->SetPosition(follow);
    targetPosition2->SetRotation(turn);
  }
  const Vec3 offset =
      JS_RoadGenerator::Instance ? JS_RoadGenerator::Instance->cameraPositionsOffset : Vec3(0, 0.26f, -0.5f);
  Vec3 eye = follow + turn * offset;
  // A camera path with points replaces the fixed offset; it is asked with the point on the road's
  // middle that lies offset.z along from the ball, without the offset's height.
  if (const auto path = JS_CameraMoveController::Instance; path && !path->points.empty()) {
    eye = path->GetPosition(follow + turn * Vec3(0, 0, offset.z));
  }
  ballCameraTargetPosition->SetPosition(eye);
  // Aims slightly above the ball and 0.3 ahead of it. The position must be set first, since the
  // direction is taken from it.
  ballCameraTargetPosition->LookAt(follow + kUp * kCameraLookLift + turn * Vec3(0, 0, 0.3f));
  if (!ballCamera) return;
  const Handle<Node> camera = ballCamera->node;
  // A 0.02 s step makes up 8% of the turn and 14% of the distance.
  camera->SetRotation(glm::slerp(camera->Rotation(), ballCameraTargetPosition->Rotation(), std::min(dt * 4, 1.f)));
  camera->SetPosition(Lerp(camera->Position(), ballCameraTargetPosition->Position(), std::clamp(dt * 7, 0.f, 1.f)));
}

// Slides the backdrop sideways by the yaw that UpdateCamera has just eased, while its y and z are
// drawn to 0.
void JS_Ball::UpdateBG(float dt) {
  if (!bg || !ballCamera) return;
  const Vec3 target(rules::BackdropSide(ballCamera->node->EulerAngles().y), 0, 0);
  bg->SetLocalPosition(Lerp(bg->LocalPosition(), target, rules::BackdropFollow(dt)));
}

}  // namespace jelly_slice
