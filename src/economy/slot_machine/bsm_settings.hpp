#pragma once

#include <vector>

#include "economy/slot_machine/bsm_item.hpp"

namespace economy {

// The prizes of a money reel.
struct BSM_Settings {
  std::vector<BSM_ItemData> list;

  // From rows such as {"coins": 200, "icon": "coin"} and {"crystals": 10, "icon": "crystal"}.
  static BSM_Settings Read(const Data& rows);
};

}  // namespace economy
