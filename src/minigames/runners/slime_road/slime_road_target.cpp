/*
 * Supplies the shared runners::RoadTarget with this game's ball, colours and payout, looking up
 * each singleton when asked.
 */
#include "minigames/runners/slime_road/slime_road_target.hpp"

#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"
#include "minigames/runners/slime_road/slime_road_controller.hpp"

namespace slime_road {

// The ball is handed over only during the jump into the target; in every other state the handle is
// empty.
Handle<Node> SlimeRoad_Target::FlyingBall() const {
  const auto ball = SlimeRoad_Ball::Instance;
  return ball && ball->state() == SlimeRoad_Controller_State::S5_JumpInTarget ? ball->node : Handle<Node>();
}

Color SlimeRoad_Target::BallColor() const {
  return SlimeRoad_Ball::Instance ? SlimeRoad_Ball::Instance->CurrentColor() : kWhite;
}

std::optional<Color> SlimeRoad_Target::ThemeColor() const {
  const auto colors = SlimeRoad_ColorSettings::Instance;
  // The second road colour is used, so a theme with fewer than two gives none.
  if (!colors || colors->currentColorSettings.road.size() < 2) return std::nullopt;
  return colors->currentColorSettings.road[1];
}

void SlimeRoad_Target::Pay(const std::string& text, int money, Color color) const {
  if (const auto controller = SlimeRoad_Controller::Instance) controller->GameOver_Target(text, money, color);
}

}  // namespace slime_road
