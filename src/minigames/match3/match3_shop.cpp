/*
 * Sells boosters for coins or crystals: a click hands the item to the crystal dialog, and each buy
 * method checks the balance, takes the price, then gives the booster to the current game.
 */
#include "minigames/match3/match3_shop.hpp"

#include "economy/wallet/custom_currency_controller.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "minigames/match3/match3_game.hpp"
#include "shell/analytics/analytics_eventer.hpp"

namespace match3 {

void Match3StoreItem::OnClick() {
  if (const auto crystals = economy::CustomCurrencyController::Instance) {
    crystals->ShowBuyDialog(Handle<Match3StoreItem>(this));
  }
}

void Match3StoreItem::BuyForCoins() {
  const auto wallet = economy::RewardedVideoController::Instance;
  const auto game = Match3Game::Instance;
  // The game is checked before the charge, so no price is taken when nothing can receive the
  // booster.
  if (!wallet || !game || !wallet->CanBuy(priceCoins)) return;
  wallet->AddCurrency(-priceCoins, true, false);
  game->GiveBooster(match3RewardType, rewardAmount);
}

void Match3StoreItem::BuyForCrystals() {
  const auto crystals = economy::CustomCurrencyController::Instance;
  const auto game = Match3Game::Instance;
  // The one priceCoins field serves both currencies: 30 means 30 coins above and 30 crystals here.
  if (!crystals || !game || !crystals->CanBuyForCrystals(priceCoins)) return;
  crystals->AddCustomCurrency(-priceCoins);
  game->GiveBooster(match3RewardType, rewardAmount);
  shell::AnalyticsEventer::AddLog("Crystal_BuyBooster_Match3");
}

}  // namespace match3
