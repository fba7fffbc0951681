/*
 * Shows the player why an item cannot be bought, pairing a phrase key with an English text; both
 * notices stay silent when there is no SimpleInformer.
 */
#include "economy/locks/lock_notices.hpp"

#include "economy/optional_parts.hpp"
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

}  // namespace economy
