#pragma once

namespace economy {

// Something that the price dialogs sell but that is no LockItem: the pop-it toy's lock plates.
// A component implements it. The dialog has checked the balance; the item charges the price itself.
class PricedItem {
 public:
  int priceCoins = 1;  // in coins or in crystals, by the dialog that the item is handed to

  virtual void BuyForCoins() = 0;
  virtual void BuyForCrystals() = 0;

 protected:
  ~PricedItem() = default;
};

}  // namespace economy
