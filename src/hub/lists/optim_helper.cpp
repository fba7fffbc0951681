/*
 * Counts the unlocked and total slimes of a list for the collection achievements.
 */
#include "hub/lists/optim_helper.hpp"

#include "hub/lists/optim_select.hpp"

namespace hub {

economy::UnlockCount OptimHelper::CheckSlimesLockItems(Optim_Select& list) {
  // A page not yet filled has no records, so they are taken from its asset.
  if (list.info.empty() && list.infoSO) list.info = list.infoSO->list;
  economy::UnlockCount count;
  for (const OptimItemInfo_Select& record : list.info) {
    // Disabled and unlockable records count in neither number: of ten records with one disabled
    // and two not lockable, the total is seven.
    if (!record.IsEnableItem || !record.IsLockable()) continue;
    ++count.total;
    if (economy::IsUnlocked(record.itemIndex)) ++count.available;
  }
  return count;
}

std::optional<economy::UnlockCount> OptimHelper::CountFor(economy::TypeAchive kind) const {
  using enum economy::TypeAchive;
  Handle<Optim_Select> list;
  switch (kind) {
    case BuySlime_Basic: list = fa_basic; break;
    case BuySlime_OldMode6: list = fa_volume; break;
    case BuySlime_Other4: list = fa_other4; break;
    case BuySlime_Cosmic: list = fa_cosmic; break;
    default: break;
  }
  if (!list) return std::nullopt;
  return CheckSlimesLockItems(*list);
}

}  // namespace hub
