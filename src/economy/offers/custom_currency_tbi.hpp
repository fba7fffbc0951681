#pragma once

#include "economy/offers/time_based_item.hpp"

namespace economy {

// Crystals for a video.
class CustomCurrencyTBI : public TimeBasedItem {
 public:
  void ShowUserDialog() override;
  void OnVideoShown() override;
};

}  // namespace economy
