/*
 * Fills a maker cell: the button gets its record, then the lock and the badge are set.
 */
#include "hub/lists/optim_make.hpp"

namespace hub {

void Optim_Make::Fill(size_t index, OptimPref_Par& cell) {
  const OptimItemInfo_Make& record = info.at(index);
  dynamic_cast<OptimPref_Make&>(cell).onFilled(record, index == 0);
  SetLock(cell, record);
  SetIndicator(cell, record, economy::LIA_ItemType::MakeItem);
}

}  // namespace hub
