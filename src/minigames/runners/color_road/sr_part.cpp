/*
 * Runs one road piece from the moment it gets its rings until the ball has left it behind.
 * SetRings comes before StartPart, which takes the rings near the ball across the road; EndPart
 * then scores the piece and may start the next road or a jump. From then on Update shrinks the
 * rings and, once the ball is far enough off, hands the piece back to the generator.
 */
#include "minigames/runners/color_road/sr_part.hpp"

#include "engine/core/time.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"
#include "minigames/runners/color_road/sr_ring.hpp"
#include "minigames/runners/color_road/sr_road_generator.hpp"

namespace color_road {
namespace {

// Squared, so the piece goes once the ball is about 1.73 units from its origin.
constexpr float kLeftBehindSqrDistance = 3;
// Rings the ball has left behind shrink away in this time, so that they do not fill the view between the camera and
// the ball.
constexpr float kPassedRingSeconds = 0.2f;

}  // namespace

void SR_Part::SetRings(std::vector<Handle<SR_Ring>> newRings, runners::SR_RoadGenerator_RingsCondition) {
  // SlideRing takes the direction from moveDirRight alone, so a negative speed becomes a positive
  // one that starts to the right: -0.5 turns into 0.5.
  if (isMoveRing && speedMoveRing < 0) {
    speedMoveRing = -speedMoveRing;
    moveDirRight = true;
  }
  rings = std::move(newRings);
  for (const auto& ring : rings) {
    if (ring) ring->Init();
  }
  if (const auto ball = SR_Ball::Instance) moveMaxValue = ball->maxMoveX;
}

void SR_Part::StartPart() {
  const auto ball = SR_Ball::Instance;
  if (!ball) return;
  const float x = ball->targetPosition->Position().x;
  // A copy: a ring that ends the run may change what comes next.
  const std::vector<Handle<SR_Ring>> copy = rings;
  for (const Handle<SR_Ring>& ring : copy) {
    if (ring && ring->node->IsActiveSelf() && std::abs(ring->ringCenter->Position().x - x) < distanceTake) ring->Take();
  }
}

void SR_Part::EndPart() {
  if (std::exchange(isEnded_, true)) return;
  isNeedDestroy = true;
  const auto controller = SR_Controller::Instance;
  if (controller) controller->SetCurrentScore(controller->CurrentScore() + 1);
  if (const auto generator = SR_RoadGenerator::Instance) {
    generator->AddPartInDestroyList(this);
    generator->CheckNeedGenerateNextRoad();
  }
  if (!controller) return;
  if (type == SR_Part_Type::JumpToTarget) controller->ChangeState(SR_Controller_State::S5_JumpInTarget);
  if (type == SR_Part_Type::JumpToNext) controller->ChangeState(SR_Controller_State::S4_JumpToNext);
}

void SR_Part::DestroyPart() {
  isNeedDestroy = false;
  if (const auto generator = SR_RoadGenerator::Instance) generator->DestroyPart(this);
}

void SR_Part::CalculateVertexInfo() {
  if (mr && mr->mesh) verticesInfo = runners::CalculateVertexInfo(*mr->mesh);
}

void SR_Part::Update() {
  if (isMoveRing) SlideRing();
  if (isEnded_) ShrinkPassedRings();
  const auto ball = SR_Ball::Instance;
  if (isNeedDestroy && ball && SqrLength(ball->node->Position() - node->Position()) >= kLeftBehindSqrDistance) {
    DestroyPart();
  }
}

void SR_Part::ShrinkPassedRings() {
  for (const Handle<SR_Ring>& ring : rings) {
    if (!ring || !ring->node->IsActiveSelf()) continue;
    // Linear, whatever the size: a 0.05 s frame takes off 0.25, so a ring at scale 1 is switched
    // off in the fourth such frame.
    const float scale = ring->node->LocalScale().x - Time::Delta() / kPassedRingSeconds;
    if (scale > 0) {
      ring->node->SetLocalScale(scale);
    } else {
      ring->node->SetActive(false);
    }
  }
}

void SR_Part::SlideRing() {
  if (rings.empty() || !rings.front()) return;
  const float step = Time::Delta() * speedMoveRing;
  moveValue += moveDirRight ? step : -step;
  // The direction turns only at or past an end, so an overshoot mends itself: 0.98 plus a step of
  // 0.05 gives 1.03, and the next step goes back left.
  if (moveValue >= 1 || moveValue <= -1) moveDirRight = moveValue <= -1;
  const Handle<Node> ring = rings.front()->node;
  const Vec3 local = ring->LocalPosition();
  ring->SetLocalPosition({moveValue * moveMaxValue, local.y, local.z});
}

}  // namespace color_road
