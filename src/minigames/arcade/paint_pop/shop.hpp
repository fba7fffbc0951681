#pragma once

#include "economy/shop/sfg.hpp"

namespace paint_pop {

// The slime's skins.
class SFG_PaintPop : public economy::SFG {
 public:
  using SFG::OpenShop;

  // Not during a rainbow attack, whose paint the slime is wearing.
  void OpenShop(const std::string& type, bool initOnly) override;
  void SelectItem(const std::string& type, int index, bool isStartItit) override;
};

}  // namespace paint_pop
