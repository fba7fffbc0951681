#pragma once

#include "economy/fwd.hpp"
#include "economy/wallet/priced_item.hpp"
#include "engine/scene/component.hpp"

namespace Zib {
class CustomCurrencyData;
}

namespace economy {

class CustomCurrencyLI;
class CustomCurrencyTBI;

// The crystal dialogs. Until it has started it has no wallet, and nothing is affordable.
class CustomCurrencyController : public Single<CustomCurrencyController> {
 public:
  Handle<Node> rewardDialogUI;
  Handle<Label> rewardRewardLabel;
  Handle<Node> noCrystalsDialogUI;
  Handle<Node> buyDialogUI;
  Handle<Label> buyPriceLabel;
  Handle<Label> buyButtonLabel;         // "-" + price, as on the coin dialog's button
  SpritePtr defaultCurrencyIconSprite;  // the coin
  SpritePtr customCurrencyIconSprite;   // the crystal
  Handle<CustomCurrencyLI> currentLI;
  Handle<CustomCurrencyTBI> currentTBI;
  Handle<Zib::CustomCurrencyData> ccd;
  bool popitTrick = false;  // the buy dialog acts on currentPopLI
  Handle<PricedItem> currentPopLI;

  void AddCustomCurrency(int value);
  bool CanBuyForCrystals(int price) const;
  // Charges the price if it can.
  bool SpinRoulette(int spinPrice);

  void ShowBuyDialog(Handle<CustomCurrencyLI> item);
  void ShowBuyDialog(Handle<PricedItem> item);
  void OpenBuyDialog();
  void CloseBuyDialog();
  void BuyDialogYes();
  void OpenNoCrystalsDialog();
  void CloseNoCrystalsDialog();
  void SetLockItem(Handle<CustomCurrencyLI> item);
  void ClearLockItem();

  void ShowRewardDialog(Handle<CustomCurrencyTBI> offer);
  void CloseRewardDialog();
  void RewardDialogYes() { ShowVideoBanner(); }
  void ShowVideoBanner();
  void SetTimeBasedItem(Handle<CustomCurrencyTBI> offer);
  void ClearTimeBasedItem();

  void OnCreate() override;
  void Start() override;
  void OnDisable() override;

 private:
  // Opens the buy dialog, with no item yet, or tells that the price is too high.
  bool OfferAt(int price);
};

}  // namespace economy
