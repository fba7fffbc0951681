#pragma once

#include "engine/core/event.hpp"
#include "hub/lists/optim_par.hpp"

namespace hub {

class OptimPref_Make : public OptimPref_Par {
 public:
  // For the cell's button: its record, and whether it is the list's first cell.
  Event<const OptimItemInfo_Make&, bool> onFilled;
};

// One page of the maker's textures, colours or items. Its cells carry an OptimPref_Make.
class Optim_Make : public Optim_Of<OptimItemInfo_Make> {
 protected:
  void Fill(size_t index, OptimPref_Par& cell) override;
};

}  // namespace hub
