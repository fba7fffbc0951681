#pragma once

#include <vector>

#include "economy/slot_machine/bsm_item.hpp"

namespace economy {

// A spin is paid for seconds before its prize is paid out. Meanwhile the prize is kept in the store, so that if the
// game is killed the next load of the hub can pay it. Its node must be active from the start.
class UnpaidPrizes : public Single<UnpaidPrizes> {
 public:
  enum class Source { Wheel, Slots };

  // Replaces what the source has kept. Call it in the frame of the charge.
  static void Keep(Source source, const std::vector<BSM_ItemData>& prizes);
  // Call it in the frame of the payment.
  static void Forget(Source source);

  void OnCreate() override;

 private:
  void PayLeftOvers();

  bool areLeftOversPaid = false;
};

}  // namespace economy
