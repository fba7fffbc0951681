// A booster for crystals in the match-three shop. Each purchase gives the booster again: it is a price, not a lock.
#pragma once

#include "economy/wallet/priced_item.hpp"
#include "engine/scene/component.hpp"
#include "minigames/match3/engine/item_id.hpp"

namespace match3 {

class Match3StoreItem : public engine::Component, public economy::PricedItem {
 public:
  ItemID match3RewardType = ItemID::glove;
  int rewardAmount = 1;

  // The price's button: the crystal dialog asks, or tells that there are too few.
  void OnClick();
  void BuyForCoins() override;
  void BuyForCrystals() override;
};

}  // namespace match3
