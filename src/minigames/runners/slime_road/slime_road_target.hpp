#pragma once

#include "minigames/runners/road/road_target.hpp"

namespace slime_road {

using namespace engine;

// The slime road's target, as the colour road's: it takes the theme's road colour and reports to its controller.
class SlimeRoad_Target : public Single<SlimeRoad_Target, runners::RoadTarget> {
 protected:
  Handle<Node> FlyingBall() const override;
  Color BallColor() const override;
  std::optional<Color> ThemeColor() const override;
  void Pay(const std::string& text, int money, Color color) const override;
};

}  // namespace slime_road
