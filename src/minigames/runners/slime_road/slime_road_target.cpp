#include "minigames/runners/slime_road/slime_road_target.hpp"

#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/phrase.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"

namespace slime_road {
namespace {

constexpr float kSwaySpread = 0.2f;
constexpr float kMissedBelow = 1;

}  // namespace

void SlimeRoad_Target::Start() {
  if (tweenPos) {
    tweenPos->duration *= 1 + kSwaySpread * Random::Range(-1.f, 1.f);
    tweenPos->Restart();
  }
  StartRoutine(TakeThemeColor_Cor());
}

Routine SlimeRoad_Target::TakeThemeColor_Cor() {
  co_await EndOfFrame();
  const auto colors = SlimeRoad_ColorSettings::Instance;
  if (colorMaterial && colors && colors->currentColorSettings.road.size() > 1) {
    colorMaterial->SetColor(colors->currentColorSettings.road[1]);
  }
}

void SlimeRoad_Target::Update() {
  const auto ball = SlimeRoad_Ball::Instance;
  if (!ball || ball->state() != SlimeRoad_Controller_State::S5_JumpInTarget) return;
  const Vec3 local = centerPoint->InverseTransformPoint(ball->node->Position());
  if (std::abs(local.x) < catchSize.x && std::abs(local.y) < catchSize.y && local.z > -catchSize.z) {
    Hit(ball->node->Position());
  } else if (local.y < -kMissedBelow) {
    Hit(centerPoint->TransformPoint({catchSize.x, 0, 0}));
  }
}

void SlimeRoad_Target::Hit(Vec3 point) {
  if (!IsEnabled()) return;
  SetEnabled(false);
  if (tweenPos) tweenPos->SetEnabled(false);
  const auto ball = SlimeRoad_Ball::Instance;
  if (blot) {
    blot->node->SetActive(true);
    if (ball) blot->ChangeColor(ball->CurrentColor());
    const float depth = blot->node->LocalPosition().z;
    blot->node->SetPosition(point);
    const Vec3 local = blot->node->LocalPosition();
    blot->node->SetLocalPosition({local.x, local.y, depth});
  }
  const int result = CalculateResult(std::abs(point.x - centerPoint->Position().x) * 1000);
  if (result < 0) return;
  const SlimeRoad_Target_Reward& reward = rewardInfos[static_cast<size_t>(result)];
  const std::string text = Phrase("sr/compliment/" + reward.textScore).Resolve();
  if (const auto controller = SlimeRoad_Controller::Instance)
    controller->GameOver_Target(text, reward.money, reward.color);
}

}  // namespace slime_road
