#pragma once

#include "economy/shop/sfg.hpp"

namespace color_road {

// The shop of balls and road styles. A choice is worn at once, and closes the shop.
class SFG_SR : public economy::SFG {
 public:
  static constexpr const char* kBalls = "Balls";
  static constexpr const char* kRoads = "Roads";

  void SelectItem(const std::string& type, int index, bool isStartItit) override;
};

}  // namespace color_road
