/*
 * Watches the flying ball in the board's own space and turns the first touch, or a miss, into one
 * hit. Hit disables the component, which both bars a second payment and makes WasHit true, then
 * leaves paint and pays the tier. DressTarget has to fill in the handles and tiers first; the
 * derived class supplies the ball, the colours and the payment.
 */
#include "minigames/runners/road/road_target.hpp"

#include "engine/assets/data.hpp"
#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/runners/road/runner_templates.hpp"

namespace runners {
namespace {

constexpr float kSwaySpread = 0.2f;
constexpr float kMissedBelow = 1;  // a ball this far below the board has flown past it
constexpr Vec3 kCatchSize{0.36f, 0.36f, 0.08f};

}  // namespace

void RoadTarget::Start() {
  if (tweenPos) {
    // The period varies from 0.8 to 1.2 times the set one: 1.7 seconds becomes 1.36 to 2.04.
    tweenPos->duration *= 1 + kSwaySpread * Random::Range(-1.f, 1.f);
    tweenPos->Restart();
  }
  StartRoutine(TakeThemeColor_Cor());
}

Routine RoadTarget::TakeThemeColor_Cor() {
  // Waits for the frame's end, as the road may not be dressed yet at Start.
  co_await EndOfFrame();
  if (const std::optional<Color> color = ThemeColor(); color && colorMaterial) colorMaterial->SetColor(*color);
}

void RoadTarget::Update() {
  // Only the ball, and only in its flight, reaches the board.
  const Handle<Node> ball = FlyingBall();
  if (!ball) return;
  const Vec3 local = centerPoint->InverseTransformPoint(ball->Position());
  // There is no far bound in z, so a fast ball that gets behind the board within one frame still
  // counts.
  if (std::abs(local.x) < catchSize.x && std::abs(local.y) < catchSize.y && local.z > -catchSize.z) {
    Hit(ball->Position());
  } else if (local.y < -kMissedBelow) {
    // Past the board, or under it: the outermost ring.
    Hit(centerPoint->TransformPoint({catchSize.x, 0, 0}));
  }
}

void RoadTarget::Hit(Vec3 point) {
  if (!IsEnabled()) return;
  SetEnabled(false);
  if (tweenPos) tweenPos->SetEnabled(false);
  if (blot) {
    blot->node->SetActive(true);
    blot->ChangeColor(BallColor());
    const float depth = blot->node->LocalPosition().z;
    // The hit sets x and y; the old local depth keeps the paint in front of the rings.
    blot->node->SetPosition(point);
    const Vec3 local = blot->node->LocalPosition();
    blot->node->SetLocalPosition({local.x, local.y, depth});
  }
  // Sideways distance alone counts, in thousandths: 0.12 off the centre is 120, however high the
  // ball hits.
  const int result = CalculateResult(std::abs(point.x - centerPoint->Position().x) * 1000);
  if (result < 0) return;
  const SR_Target_Reward& reward = rewardInfos[static_cast<size_t>(result)];
  Pay(Phrase("sr/compliment/" + reward.textScore).Resolve(), reward.money, reward.color);
}

void DressTarget(RoadTarget& target, Handle<Node> world, Handle<Node> node, const Data& road, float height) {
  for (const Data& tier : road["tiers"].Items()) {
    target.rewardInfos.push_back({.distanceToResult = tier["within"].Int(),
                                  .textScore = tier["text"].String(),
                                  .money = tier["money"].Int(),
                                  .color = tier["color"].AsColor()});
  }
  std::vector<Color> ringColors;
  for (const SR_Target_Reward& tier : target.rewardInfos) ringColors.push_back(tier.color);
  // The last tier is the board's rim, in the road's colour.
  if (!ringColors.empty()) ringColors.pop_back();
  const TargetBoardView view = AddTargetBoard(world, node, ringColors, height);
  target.tweenPos = view.sway;
  target.colorMaterial = view.colorMaterial;
  target.centerPoint = view.board;
  target.blot = view.blot;
  target.catchSize = kCatchSize;
}

}  // namespace runners
