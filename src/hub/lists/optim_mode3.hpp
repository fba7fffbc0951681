#pragma once

#include "engine/core/event.hpp"
#include "hub/lists/optim_par.hpp"

namespace hub {

class OptimPref_Mode3 : public OptimPref_Par {
 public:
  // For the cell's button, which takes the colour and joins the row of its type.
  Event<const OptimItemInfo_Mode3&> onFilled;
};

// A row of the paint mode's colours. Its cells carry an OptimPref_Mode3.
class Optim_Mode3 : public Optim_Of<OptimItemInfo_Mode3> {
 protected:
  void Fill(size_t index, OptimPref_Par& cell) override;
};

}  // namespace hub
