#include "minigames/runners/color_road/sr_target.hpp"

#include "engine/core/random.hpp"
#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/phrase.hpp"
#include "minigames/common/blot.hpp"
#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"

namespace color_road {
namespace {

constexpr float kSwaySpread = 0.2f;
constexpr float kMissedBelow = 1;  // a ball this far below the board has flown past it

}  // namespace

void SR_Target::Start() {
  if (tweenPos) {
    tweenPos->duration *= 1 + kSwaySpread * Random::Range(-1.f, 1.f);
    tweenPos->Restart();
  }
  StartRoutine(TakeThemeColor_Cor());
}

Routine SR_Target::TakeThemeColor_Cor() {
  co_await EndOfFrame();
  const auto colors = SR_ColorSettings::Instance;
  if (colorMaterial && colors) colorMaterial->SetColor(colors->currentColorSettings.road.at(1));
}

int SR_Target::CalculateResult(float distance) const { return runners::TierOf(rewardInfos, distance); }

void SR_Target::Update() {
  // Only the ball, and only in its flight, reaches the board.
  const auto ball = SR_Ball::Instance;
  if (!ball || ball->state() != SR_Controller_State::S5_JumpInTarget) return;
  const Vec3 local = centerPoint->InverseTransformPoint(ball->node->Position());
  if (std::abs(local.x) < catchSize.x && std::abs(local.y) < catchSize.y && local.z > -catchSize.z) {
    Hit(ball->node->Position());
  } else if (local.y < -kMissedBelow) {
    // Past the board, or under it: the outermost ring.
    Hit(centerPoint->TransformPoint({catchSize.x, 0, 0}));
  }
}

void SR_Target::Hit(Vec3 point) {
  if (!IsEnabled()) return;
  SetEnabled(false);
  if (tweenPos) tweenPos->SetEnabled(false);
  const auto ball = SR_Ball::Instance;
  if (blot) {
    blot->node->SetActive(true);
    if (ball) blot->ChangeColor(ball->CurrentColor());
    const Vec3 local = blot->node->LocalPosition();
    blot->node->SetPosition(point);
    blot->node->SetLocalPosition({blot->node->LocalPosition().x, blot->node->LocalPosition().y, local.z});
  }
  const float distance = std::abs(point.x - centerPoint->Position().x) * 1000;
  const int result = CalculateResult(distance);
  if (result < 0) return;
  const SR_Target_Reward& reward = rewardInfos[static_cast<size_t>(result)];
  const std::string text = Phrase("sr/compliment/" + reward.textScore).Resolve();
  if (const auto controller = SR_Controller::Instance) controller->GameOver_Target(text, reward.money, reward.color);
}

}  // namespace color_road
