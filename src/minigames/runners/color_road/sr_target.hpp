#pragma once

#include "minigames/runners/road/road_target.hpp"

namespace color_road {

using namespace engine;

// The colour road's target: it catches its ball, takes the theme's road colour and reports to its controller.
class SR_Target : public Single<SR_Target, runners::RoadTarget> {
 protected:
  Handle<Node> FlyingBall() const override;
  Color BallColor() const override;
  std::optional<Color> ThemeColor() const override;
  void Pay(const std::string& text, int money, Color color) const override;
};

using runners::SR_Reward;

}  // namespace color_road
