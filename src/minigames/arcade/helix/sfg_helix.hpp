#pragma once

#include "economy/shop/sfg.hpp"
#include "economy/shop/sfg_select_item.hpp"

namespace helix {

// The shop of balls. It holds the game while it is open, and closes as soon as a ball is chosen.
class SFG_Helix : public economy::SFG {
 public:
  using SFG::OpenShop;
  void OpenShop(const std::string& type, bool initOnly) override;
  void CloseShop() override;
  void SelectItem(const std::string& type, int index, bool isStartItit) override;
};

class SFG_Helix_SelectItem : public economy::SFG_SelectItem {
 public:
  void SelectThis() override;
  bool CheckIsLock() override;
};

}  // namespace helix
