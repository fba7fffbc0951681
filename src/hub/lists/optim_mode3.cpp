/*
 * Fills a paint colour cell: icon size, button, then lock.
 */
#include "hub/lists/optim_mode3.hpp"

namespace hub {

void Optim_Mode3::Fill(size_t index, OptimPref_Par& cell) {
  SizeIcon(cell);
  dynamic_cast<OptimPref_Mode3&>(cell).onFilled(info.at(index));
  SetLock(cell, info.at(index));
}

}  // namespace hub
