#pragma once

#include <optional>

#include "economy/achievements/achieve_manager.hpp"

namespace hub {

using namespace engine;

class Optim_Select;

// Tells the slime-collection achievements how much of a list is unlocked.
class OptimHelper : public Single<OptimHelper> {
 public:
  Handle<Optim_Select> fa_basic;
  Handle<Optim_Select> fa_other4;
  Handle<Optim_Select> fa_cosmic;
  Handle<Optim_Select> fa_volume;

  static economy::UnlockCount CheckSlimesLockItems(Optim_Select& list);
  // Of the list behind a BuySlime_ achievement; nothing when there is no such list.
  std::optional<economy::UnlockCount> CountFor(economy::TypeAchive kind) const;
};

}  // namespace hub
