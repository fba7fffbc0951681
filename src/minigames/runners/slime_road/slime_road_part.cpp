/*
 * Judges each ring as the ball reaches its piece and retires the piece afterwards. StartPart
 * compares the ring's sideways offset with the ball's target and picks one of three outcomes:
 * taken, clipped or missed wide. EndPart then queues the piece with the generator and moves the
 * controller to the state that the piece's type calls for. Update slides a moving ring and hands
 * an ended piece to the generator once the ball is far enough away.
 */
#include "minigames/runners/slime_road/slime_road_part.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"
#include "minigames/runners/slime_road/slime_road_effects.hpp"
#include "minigames/runners/slime_road/slime_road_generator.hpp"
#include "minigames/runners/slime_road/slime_road_ring.hpp"

namespace slime_road {
namespace {

// Squared, so the piece goes once the ball is 2 units from it.
constexpr float kLeftBehindSqrDistance = 4;
constexpr float kShrinkSeconds = 0.5f;

using State = SlimeRoad_Controller_State;

}  // namespace

void SlimeRoad_Part::SetRing(Handle<SlimeRoad_Ring> newRing, SlimeRoad_Ring_Type ringType, float revealTime) {
  ring = newRing;
  ring->node->SetParent(node, Node::Keep::LocalPose);
  ring->node->SetLocalRotation({});
  // The range comes from the ball, so a ring never starts where the ball cannot go. Without a ball
  // it keeps its old value, 0 by default, which leaves the ring in the middle.
  if (const auto ball = SlimeRoad_Ball::Instance) moveMaxValue = ball->maxMoveX;
  moveValue = Random::Range(-1.f, 1.f);
  ring->node->SetLocalPosition(kRight * (moveValue * moveMaxValue));
  isMoveRing = Random::Range(0, 3) == 0;
  moveDirRight = Random::Range(0, 2) == 0;
  ring->Init(ringType, revealTime);
}

void SlimeRoad_Part::StartPart() {
  const auto ball = SlimeRoad_Ball::Instance;
  const auto controller = SlimeRoad_Controller::Instance;
  if (!ring || !ball || !controller) return;
  // Only x counts, and it is taken from the ball's target node, not from the ball itself, which
  // may still be catching up.
  const float distance = std::abs(ring->ringCenter->Position().x - ball->targetPosition->Position().x);
  if (distance < distanceTake) {
    ring->ChangeMaterial(ball->BallMaterial());
    ring->Take();
    // On the ground a taken ring stays standing; only in flight does it shrink or burst.
    if (controller->state != State::S3_Fly) return;
    if (ring->type == SlimeRoad_Ring_Type::Slime) {
      ring->BreakRing2(kShrinkSeconds);
    } else {
      if (const auto slow = SlimeRoad_TweenTimeScale::Instance) slow->PlayTween(0.4f, 1, 0.8f);
      ring->BreakRing3();
    }
  } else if (distance < maxDistanceLose) {
    controller->MissRing();
    CheckIsFly();
    // A clipped ring is fatal only while jumping. In flight CheckIsFly has just cut the flight
    // short instead.
    if (controller->state == State::S1_Jumping) controller->GameOver(false);
  } else {
    controller->MissRing();
    CheckIsFly();
    ring->BreakRing(1);
  }
}

void SlimeRoad_Part::CheckIsFly() {
  const auto controller = SlimeRoad_Controller::Instance;
  if (!controller || controller->state != State::S3_Fly) return;
  // EndPart reads the type, so this change makes the end of this piece lead to S4_EndFly.
  type = SlimeRoad_Part_Type::EndFly;
  if (const auto ball = SlimeRoad_Ball::Instance) ball->curPartProgress = 1;
  if (const auto generator = SlimeRoad_RoadGenerator::Instance) generator->DestroyAllParts(false);
}

void SlimeRoad_Part::EndPart() {
  // A second call would put the piece in the destroy list twice and repeat the state change.
  if (std::exchange(isEnded_, true)) return;
  isNeedDestroy = true;
  if (const auto generator = SlimeRoad_RoadGenerator::Instance) generator->AddPartInDestroyList(this);
  const auto controller = SlimeRoad_Controller::Instance;
  if (!controller) return;
  if (type == SlimeRoad_Part_Type::JumpToFly) controller->ChangeState(State::S2_StartFly);
  if (type == SlimeRoad_Part_Type::JumpToTarget) controller->ChangeState(State::S5_JumpInTarget);
  if (type == SlimeRoad_Part_Type::EndFly) controller->ChangeState(State::S4_EndFly);
}

void SlimeRoad_Part::BreakRing(float forceMultiplier) {
  if (ring) ring->BreakRing(forceMultiplier);
}

void SlimeRoad_Part::DestroyPart() {
  isNeedDestroy = false;
  if (const auto generator = SlimeRoad_RoadGenerator::Instance) generator->DestroyPart(this);
}

void SlimeRoad_Part::Update() {
  if (isMoveRing && ring) {
    const float step = Time::Delta() * speedMoveRing;
    moveValue += moveDirRight ? step : -step;
    // The value is not clamped and may overshoot an end slightly. The direction is set by which
    // end was passed, not flipped, so a short next step cannot trap the ring there.
    if (moveValue >= 1 || moveValue <= -1) moveDirRight = moveValue <= -1;
    const Vec3 local = ring->node->LocalPosition();
    ring->node->SetLocalPosition({moveValue * moveMaxValue, local.y, local.z});
  }
  const auto ball = SlimeRoad_Ball::Instance;
  if (isNeedDestroy && ball && SqrLength(ball->node->Position() - node->Position()) >= kLeftBehindSqrDistance) {
    DestroyPart();
  }
}

}  // namespace slime_road
