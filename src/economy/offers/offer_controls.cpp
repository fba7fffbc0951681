/*
 * Builds the controls through which a player takes an offer. AddCurrencyOffer puts the offer
 * component on the button's own node, so a click there reaches ShowUserDialog, and the later
 * onUsed event lets the coins or crystals fly out of the same node.
 */
#include "economy/offers/offer_controls.hpp"

#include "economy/offers/custom_currency_tbi.hpp"
#include "economy/show_while.hpp"
#include "look/look.hpp"
#include "shell/ads/rewarded_ads_checker.hpp"

namespace economy {

look::ButtonView WatchButton(const look::DialogView& dialog) {
  const auto watch = dialog.Yes(look::Icon("video"), Phrase("common/watch"));
  const auto waiting = look::Badge(dialog, look::Grey, Phrase("select/dialogs/video_loading"), look::Icon("hourglass"));
  dialog->Add<shell::RewardedAdsChecker>([&](shell::RewardedAdsChecker& checker) {
    // The waiting sign copies the button's size and place, so the layout does not jump when one
    // gives way to the other.
    checker.bufferingIcon =
        waiting.Size(watch.sprite->size.x, watch.sprite->size.y).At(watch->LocalPosition()).Hidden();
    checker.objectsToDisable = {watch};
    checker.checkRepeatTime = 0.25f;
  });
  return watch;
}

void FlyFrom(Handle<Node> control, CurrencyType currency) {
  const Vec2 point = UIToScreen(control->Position());
  if (currency == CurrencyType::Money) {
    look::FlyCoins(point, 12);
  } else {
    look::FlyCrystals(point, 8);
  }
}

Handle<TimeBasedItem> AddCurrencyOffer(const look::ButtonView& button, CurrencyType currency, offers::Index index,
                                       float coolDownSeconds) {
  // This lambda holds the parameters by reference, so it must run before the function returns. The
  // onUsed handler lives longer and therefore copies `currency`.
  const auto link = [&](TimeBasedItem& offer) {
    offer.itemIndex = index;
    offer.timeBetweenOperations = coolDownSeconds;
    offer.availableVideoText = "select/dialogs/get";
    offer.onUsed.Add(&offer, [currency](TimeBasedItem& self) { FlyFrom(self.node, currency); });
    button.Sound({}).OnClick(&offer, &TimeBasedItem::ShowUserDialog);
  };
  if (currency == CurrencyType::Money) return button->Add<TimeBasedItem>(link);
  return button->Add<CustomCurrencyTBI>(link);
}

void ShowByAvailability(Handle<TimeBasedItem> offer, Handle<Node> available, Handle<Node> resting) {
  offer->availableEffect = available;
  // The offer's own UpdateEffect switches the other node from the same flag.
  ShowWhile(resting, [offer] { return !offer->available; });
}

}  // namespace economy
