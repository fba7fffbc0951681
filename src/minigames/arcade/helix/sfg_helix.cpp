/*
 * Ties the ball shop to the running game: opening it stops the game, and closing it or storing a
 * choice starts it again.
 */
#include "minigames/arcade/helix/sfg_helix.hpp"

#include "economy/shop/slime_slot_view.hpp"
#include "minigames/arcade/helix/helix_game.hpp"

namespace helix {

void SFG_Helix::OpenShop(const std::string& type, bool initOnly) {
  HelixGame::Instance->SetStarted(false);
  SFG::OpenShop(type, initOnly);
}

void SFG_Helix::CloseShop() {
  HelixGame::Instance->SetStarted(true);
  ShopSetActive(false);
}

void SFG_Helix::SelectItem(const std::string& type, int index, bool) {
  if (StoreSelection(type, index)) CloseShop();
}

void SFG_Helix_SelectItem::SelectThis() {
  // A slime's cell without a slime in it ignores the tap.
  if (slimeSlot && !slimeSlot->HasSlime()) return;
  // A locked ball is not put on, yet the base class still handles the tap.
  if (!CheckIsLock()) HelixGame::Instance->SelectPreparedBall(itemIndex);
  SFG_SelectItem::SelectThis();
}

bool SFG_Helix_SelectItem::CheckIsLock() {
  // A ball with unlock value 10 is locked on level 9 and free on level 10.
  return typeLock == SFG_SelectItem_LockType::LevelReached &&
         unlockValue > static_cast<float>(HelixGame::Instance->currentLevel);
}

}  // namespace helix
