#pragma once

#include "economy/shop/sfg.hpp"

namespace Maze {

// The shop of balls. A ball brings its paint; what is painted already keeps its colour.
class SFG_Maze : public economy::SFG {
 public:
  void SelectItem(const std::string& type, int index, bool isStartItit) override;
  void ShopSetActive(bool active) override;
};

}  // namespace Maze
