#pragma once

#include "economy/shop/sfg.hpp"

namespace slime_road {

// The shop of balls and road styles. A choice is worn at once, and closes the shop.
class SFG_SlimeRoad : public economy::SFG {
 public:
  void SelectItem(const std::string& type, int index, bool isStartItit) override;
};

}  // namespace slime_road
