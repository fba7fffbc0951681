/*
 * Explains a refusal to the player in two ways: notices about things that cannot be bought go to
 * SimpleInformer and are dropped when it is absent, while a lack of money, crystals or videos
 * calls PlayDeny and shows a toast.
 */
#include "economy/notices.hpp"

#include "economy/optional_parts.hpp"
#include "economy/wallet/rewarded_video_controller.hpp"
#include "look/hints.hpp"
#include "shell/bases/simple_informer.hpp"

namespace economy {

void TellUnlockInSlotMachine() {
  if (const auto informer = SimpleInformer::Instance) {
    informer->ShowInfo(Localized(Phrase("select/bonuses/unlock_in_slotmachine"), "Unlock in slotmachine").Resolve());
  }
}

void TellReachLevel(float level) {
  if (const auto informer = SimpleInformer::Instance) {
    informer->ShowInfo(Localized(Phrase("common/reach_level", level), fmt::format("Reach {0} Level", level)).Resolve());
  }
}

void TellNotEnough(CurrencyType currency) {
  // Any currency other than Money gets the crystals' phrase and icon.
  const bool isMoney = currency == CurrencyType::Money;
  PlayDeny();
  look::Toast(Phrase(isMoney ? "select/dialogs/no_money" : "select/dialogs/no_crystals"),
              look::Icon(isMoney ? "coin" : "crystal"));
}

void TellNoVideo() {
  PlayDeny();
  look::Toast(Phrase("select/dialogs/no_video"), look::Icon("video"));
}

}  // namespace economy
