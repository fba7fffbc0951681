/*
 * Connects the shared road target to this game's ball, colours and controller through four
 * overrides. Without the ball, the theme or the controller each falls back: no node, white, no
 * colour, or no payment.
 */
#include "minigames/runners/color_road/sr_target.hpp"

#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"
#include "minigames/runners/color_road/sr_controller.hpp"

namespace color_road {

Handle<Node> SR_Target::FlyingBall() const {
  const auto ball = SR_Ball::Instance;
  return ball && ball->state() == SR_Controller_State::S5_JumpInTarget ? ball->node : Handle<Node>();
}

Color SR_Target::BallColor() const { return SR_Ball::Instance ? SR_Ball::Instance->CurrentColor() : kWhite; }

std::optional<Color> SR_Target::ThemeColor() const {
  const auto colors = SR_ColorSettings::Instance;
  // Two colours are needed because the second, index 1, is the one returned.
  if (!colors || colors->currentColorSettings.road.size() < 2) return std::nullopt;
  return colors->currentColorSettings.road[1];
}

void SR_Target::Pay(const std::string& text, int money, Color color) const {
  if (const auto controller = SR_Controller::Instance) controller->GameOver_Target(text, money, color);
}

}  // namespace color_road
