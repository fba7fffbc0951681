/*
 * Opening goes through to the base shop unless the rainbow attack's sound is playing; a pick
 * closes the shop, and one that is stored from "Balls" is worn at once.
 */
#include "minigames/arcade/paint_pop/shop.hpp"

#include "engine/audio/audio_source.hpp"
#include "minigames/arcade/paint_pop/controller.hpp"
#include "minigames/arcade/paint_pop/player.hpp"

namespace paint_pop {

void SFG_PaintPop::OpenShop(const std::string& type, bool initOnly) {
  if (!PaintPop_Controller::Instance->soundRainbowAttackActivated->IsPlaying()) SFG::OpenShop(type, initOnly);
}

void SFG_PaintPop::SelectItem(const std::string& type, int index, bool) {
  if (StoreSelection(type, index) && type == "Balls") {
    PaintPop_Controller::Instance->player->SetSlimeMaterial(index, true);
  }
  CloseShop();
}

}  // namespace paint_pop
