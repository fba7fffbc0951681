#include "minigames/runners/jelly_slice/js_ball.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/store/store.hpp"
#include "engine/tween/tweens.hpp"
#include "minigames/runners/jelly_slice/js_controller.hpp"
#include "minigames/runners/jelly_slice/js_road.hpp"
#include "shell/vibration/vibration.hpp"
#include "shell/vibration/vibration_controller.hpp"

namespace jelly_slice {
namespace {

using State = JS_Controller_State;

constexpr float kCameraLookLift = 0.025f;
constexpr float kModelTurn = 3;

}  // namespace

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
  UpdateCamera(1);
  if (ballCamera) {
    ballCamera->node->SetPosition(ballCameraTargetPosition->Position());
    ballCamera->node->SetRotation(ballCameraTargetPosition->Rotation());
  }
  if (trail) trail->Clear();
  ChangeColor(color);
}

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

void JS_Ball::ChangeColor(int newColor) {
  color = newColor;
  for (size_t i = 0; i < halos.size(); ++i) {
    if (halos[i]) halos[i]->SetActive(static_cast<int>(i) == color);
  }
}

void JS_Ball::NextPart(Handle<JS_Part> part) {
  curPart = part;
  curPartProgress = 0;
  targetLocalZ_ = 0;
  if (!part) return;
  part->StartPart();
  if (part->type == JS_Part_Type::JumpToNext || part->type == JS_Part_Type::JumpToTarget) PublicVibrate(20);
}

Vec3 JS_Ball::TargetOnPart() const {
  const JS_Controller& game = *JS_Controller::Instance;
  const Vec3 local{game.currentRotationValue * maxMoveX + ballOffset.x, ballOffset.y, targetLocalZ_ + ballOffset.z};
  return curPart->node->Position() + curPart->node->Rotation() * local;
}

void JS_Ball::FixedUpdate() {
  JS_Controller& game = *JS_Controller::Instance;
  const State state = game.state;
  const bool isRolling = curPart && state == State::S1_Jumping && curPart->type != JS_Part_Type::JumpToNext;
  if (soundBallMove) {
    if (isRolling && !soundBallMove->IsPlaying()) soundBallMove->Play();
    if (!isRolling && soundBallMove->IsPlaying()) soundBallMove->Stop();
  }
  if (trail) trail->emitting = curPart && (state == State::S1_Jumping || state == State::S4_JumpToNext);
  if (state == State::S0_None || state == State::S6_End) return;

  const float dt = Time::FixedStep();
  UpdateMove(dt);
  UpdateCamera(dt);
  if (!curPart || curPartProgress < 1 || game.state == State::S6_End) return;
  if (curPart->type == JS_Part_Type::JumpToNext || curPart->type == JS_Part_Type::JumpToTarget) {
    if (state == State::S4_JumpToNext) return;  // flying already
    curPartProgress = 0;
    curPart->EndPart();
    jumpStartZ_ = targetLocalZ_;
    return;
  }
  const Handle<JS_Part> ended = curPart;
  ended->EndPart();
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
      if (game.state == State::S4_JumpToNext) game.ChangeState(State::S1_Jumping);
    }
  } else if (curPart) {
    const float advance = tempSpeed * dt * curPart->partSpeedProgress;
    curPartProgress += advance;
    targetLocalZ_ += advance * curPart->partLength;
    target = TargetOnPart();
  }
  targetPosition->SetPosition(target);
  if (curPart && modelsParent) {
    modelsParent->SetRotation(glm::slerp(modelsParent->Rotation(), curPart->node->Rotation(), dt * kModelTurn));
  }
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
  if (const auto path = JS_CameraMoveController::Instance; path && !path->points.empty()) {
    eye = path->GetPosition(follow + turn * Vec3(0, 0, offset.z));
  }
  ballCameraTargetPosition->SetPosition(eye);
  ballCameraTargetPosition->LookAt(follow + kUp * kCameraLookLift + turn * Vec3(0, 0, 0.3f));
  if (!ballCamera) return;
  const Handle<Node> camera = ballCamera->node;
  camera->SetRotation(glm::slerp(camera->Rotation(), ballCameraTargetPosition->Rotation(), std::min(dt * 4, 1.f)));
  camera->SetPosition(Lerp(camera->Position(), ballCameraTargetPosition->Position(), std::clamp(dt * 7, 0.f, 1.f)));
}

}  // namespace jelly_slice
