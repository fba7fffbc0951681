/*
 * Stores a shop choice, puts it on the live ball or road and closes the shop. A choice made at
 * start-up, or one that StoreSelection turns down, goes no further than the first step.
 */
#include "minigames/runners/slime_road/sfg_slime_road.hpp"

#include "minigames/runners/slime_road/slime_road_ball.hpp"
#include "minigames/runners/slime_road/slime_road_color_settings.hpp"

namespace slime_road {

void SFG_SlimeRoad::SelectItem(const std::string& type, int index, bool isStartItit) {
  if (!StoreSelection(type, index) || isStartItit) return;
  if (type == "Balls") {
    if (const auto ball = SlimeRoad_Ball::Instance) ball->ChangeModel(index);
  } else if (type == "Roads") {
    if (const auto colors = SlimeRoad_ColorSettings::Instance) colors->ChangeRoad(index);
  }
  CloseShop();
}

}  // namespace slime_road
