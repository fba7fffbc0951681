/*
 * Applies picked items and keeps the attempt still during a visit, by parking the game's `isStart`
 * in `isActiveController`.
 */
#include "minigames/pouring/pouring_shop.hpp"

#include "minigames/pouring/hg_glass.hpp"
#include "minigames/pouring/pouring_game.hpp"

namespace pouring {

void PouringShop::SelectItem(const std::string& type, int index, bool) {
  if (!StoreSelection(type, index)) return;
  if (type != kGlassTab) return Wear(type, index);
  PouringGame::Instance->glass->SetSkin(index);
  PouringGame::Instance->glass2->SetSkin(index);
}

void PouringShop::OpenShop(const std::string& type, bool initOnly) {
  const auto game = PouringGame::Instance;
  if (!game->isBSAnimationNow && !game->IsWinPending()) SFG::OpenShop(type, initOnly);
}

void PouringShop::ShopSetActive(bool active) {
  const auto game = PouringGame::Instance;
  if (!active) {
    game->isStart = isActiveController;
    Suspend(false);
  } else if (!IsOpen()) {
    // Only a real opening stores the flag: on a tab change the shop is open already, and a second
    // exchange would keep the false left by the first.
    isActiveController = std::exchange(game->isStart, false);
    Suspend(true);
  }
  SFG::ShopSetActive(active);
}

}  // namespace pouring
