/*
 * Records a pick in the shop, then puts a new ball or road style into the scene and closes the
 * shop.
 */
#include "minigames/runners/color_road/sfg_sr.hpp"

#include "minigames/runners/color_road/sr_ball.hpp"
#include "minigames/runners/color_road/sr_color_settings.hpp"

namespace color_road {

void SFG_SR::SelectItem(const std::string& type, int index, bool isStartItit) {
  // StoreSelection runs first, even with isStartItit set.
  if (!StoreSelection(type, index) || isStartItit) return;
  if (type == kBalls) {
    if (const auto ball = SR_Ball::Instance) ball->ChangeModel(index);
  } else if (type == kRoads) {
    if (const auto colors = SR_ColorSettings::Instance) colors->ChangeRoad(index);
  }
  CloseShop();
}

}  // namespace color_road
